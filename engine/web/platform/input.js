// Input from the page: pointers (touch, mouse and pen alike), the wheel, the
// keys the game acts on, and the browser's back gesture.
(function (hw) {
  'use strict';

  const POINTER = HW_CONTRACT.POINTER;
  const KEY = HW_CONTRACT.KEY;

  // The pointers down on the canvas: the game is not let down under a
  // finger (a tap on OK closes the keyboard as it presses), only after it.
  hw.pressed = new Set();

  function toWindow(e) {
    const canvas = hw.canvas;
    const rect = canvas.getBoundingClientRect();
    return [(e.clientX - rect.left) * canvas.width / rect.width, (e.clientY - rect.top) * canvas.height / rect.height];
  }

  function key(code, down) { hw.exported('hw_key')(code, down ? 1 : 0); }

  // Browsers only let a page keep a history entry the player made, so the
  // entry that catches the back gesture is pushed on the first touch.
  let backTrap = false;
  function trapBack() {
    if (backTrap || !window.history || !history.pushState) return;
    backTrap = true;
    history.pushState({ trap: 'back' }, '');
  }

  hw.back = function () {
    key(KEY.BACK, true);
    key(KEY.BACK, false);
  };

  hw.enter = function () {
    key(KEY.ENTER, true);
    key(KEY.ENTER, false);
  };

  function isBackKey(e) { return e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack'; }

  hw.onInit(function () {
    const canvas = hw.canvas;
    // Pointer events only: touch, mouse and pen alike, never the
    // compatibility mouse events a touch would also fire.
    canvas.addEventListener('pointerdown', function (e) {
      if (e.button !== 0 && e.pointerType === 'mouse') return;
      e.preventDefault();
      hw.pressed.add(e.pointerId);
      hw.blurTextField(e.target);
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already gone */ }
      const p = toWindow(e);
      hw.exported('hw_pointer')(POINTER.DOWN, e.pointerId, p[0], p[1]);
      trapBack();
      hw.startAudio();
    });
    canvas.addEventListener('pointermove', function (e) {
      const p = toWindow(e);
      if (e.buttons || e.pointerType !== 'mouse') hw.exported('hw_pointer')(POINTER.MOVE, e.pointerId, p[0], p[1]);
      else hw.exported('hw_hover')(1, p[0], p[1]);
    });
    const up = function (change) {
      return function (e) {
        const p = toWindow(e);
        hw.exported('hw_pointer')(change, e.pointerId, p[0], p[1]);
        // The release runs its frame at once, still inside the player's
        // gesture, so a text field it focuses may open the phone's keyboard.
        if (change === POINTER.UP) hw.runFrameNow();
        if (hw.pressed.delete(e.pointerId) && hw.pressed.size === 0) hw.liftAboveKeyboard();
      };
    };
    canvas.addEventListener('pointerup', up(POINTER.UP));
    canvas.addEventListener('pointercancel', up(POINTER.CANCEL));
    canvas.addEventListener('pointerleave', function (e) {
      if (e.pointerType === 'mouse' && !e.buttons) hw.exported('hw_hover')(0, 0, 0);
    });
    canvas.addEventListener('wheel', function (e) {
      e.preventDefault();
      const p = toWindow(e);
      const lines = e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY / 100;
      hw.exported('hw_wheel')(-lines, p[0], p[1]);
    }, { passive: false });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) {
      if (isBackKey(e)) {
        e.preventDefault();
        if (!e.repeat) key(KEY.BACK, true);
      }
    });
    window.addEventListener('keyup', function (e) {
      if (isBackKey(e)) {
        e.preventDefault();
        key(KEY.BACK, false);
      }
    });
    window.addEventListener('popstate', function () {
      // The browser's back gesture: the game's back key, and the trap again.
      backTrap = false;
      trapBack();
      hw.back();
    });
  });
})(Module.hw);
