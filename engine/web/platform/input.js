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

  // The game keeps one history entry of its own at most, above the one the
  // page was opened at: the browser's back gesture then comes to the game
  // as its back key instead of leaving. Browsers only let a page keep an
  // entry the player made, so it is pushed on the first touch or key.
  let backTrap = false;
  // The game asked to quit (hw.quit) while its back key was handled.
  let leaving = false;
  function trapBack() {
    if (backTrap || leaving || !window.history || !history.pushState) return;
    backTrap = true;
    history.pushState({ trap: 'back' }, '');
  }

  // The game's back key on its start screen with nothing open: the page is
  // left for the one before it, as a phone's back leaves an app. From the
  // game's own entry that is two steps back.
  hw.quit = function () {
    if (leaving || !window.history) return;
    leaving = true;
    if (backTrap) history.go(-2);
    else history.back();
  };

  hw.back = function () {
    key(KEY.BACK, true);
    key(KEY.BACK, false);
  };

  // The keys the game acts on, as on the desktop (engine/sdl's translator):
  // KeyboardEvent.key → a KEY code. Letters by their key, in either case.
  const KEYS = {
    Escape: KEY.BACK, GoBack: KEY.BACK, BrowserBack: KEY.BACK,
    Backspace: KEY.BACKSPACE, Delete: KEY.DELETE, Enter: KEY.ENTER,
    ArrowLeft: KEY.LEFT, ArrowRight: KEY.RIGHT, ArrowUp: KEY.UP, ArrowDown: KEY.DOWN,
    Home: KEY.HOME, End: KEY.END, Tab: KEY.TAB, ' ': KEY.SPACE, m: KEY.M, M: KEY.M,
  };

  // The game's code for a key event; -1 for a key that is not the game's:
  // a browser or system shortcut (Ctrl, Cmd or Alt held) passes through.
  function gameKey(e) {
    if (e.ctrlKey || e.metaKey || e.altKey || e.isComposing) return -1;
    const code = Object.prototype.hasOwnProperty.call(KEYS, e.key) ? KEYS[e.key] : -1;
    return code === KEY.TAB && e.shiftKey ? KEY.BACK_TAB : code;
  }

  // The keys a page text field leaves to the game: the rest are typing.
  hw.fieldKey = function (e) {
    const code = gameKey(e);
    return code === KEY.BACK || code === KEY.ENTER ? code : -1;
  };

  // The keys down now, so each release goes out with the code its press had
  // (Shift let go before Tab still releases BACK_TAB).
  const held = new Map();
  hw.keyDown = function (e, code) {
    e.preventDefault();
    trapBack();
    // The back key acts on its release: a held Escape is one press.
    if (e.repeat && code === KEY.BACK) return;
    held.set(e.code || e.key, code);
    key(code, true);
  };
  hw.keyUp = function (e) {
    const code = held.get(e.code || e.key);
    if (code === undefined) return;
    e.preventDefault();
    held.delete(e.code || e.key);
    key(code, false);
  };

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
      // While the finger is down, in a task of its own.
      setTimeout(hw.warmUpOtherFonts, 0);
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
    // Keys typed into the page's text field never get here (it keeps them,
    // see text-field.js).
    window.addEventListener('keydown', function (e) {
      const code = gameKey(e);
      if (code >= 0) hw.keyDown(e, code);
    });
    window.addEventListener('keyup', hw.keyUp);
    // A key held while the page loses the keyboard is let go.
    window.addEventListener('blur', function () {
      held.forEach(function (code) { key(code, false); });
      held.clear();
    });
    window.addEventListener('popstate', function () {
      // The browser's back gesture took the game's entry away: the game's
      // back key, handled at once; unless it quit, the entry comes back (one
      // entry again, never one more).
      if (leaving) return;
      backTrap = false;
      hw.back();
      hw.runFrameNow();
      trapBack();
    });
    // Back on the page after it was left (the browser's forward, or a page
    // kept in the back-forward cache): the game's back key works again.
    window.addEventListener('pageshow', function (e) { if (e.persisted) leaving = false; });
  });
})(Module.hw);
