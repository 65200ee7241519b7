// The HTML input over the game's focused text field: it takes the typing,
// the input method's composition and pastes, and keeps the field in sight
// above a phone keyboard.
(function (hw) {
  'use strict';

  let input = null;
  let composing = false;
  // The focused field's place on the canvas (backing-store pixels), kept so
  // that a canvas which only moves in the window (its size the same, so the
  // game sees nothing change) takes the field along.
  let inputPlace = null;

  // The game's field's limit in code points (0: none).
  let limit = 0;

  // The value as the game's field takes it (engine::TextInput::ReceiveText):
  // no control characters, at most `limit` code points. The page's field
  // holds exactly that, so Backspace always removes a character the player
  // sees.
  function fitted(value) {
    const kept = Array.from(value).filter(function (c) {
      const cp = c.codePointAt(0);
      return cp >= 0x20 && cp !== 0x7F;
    });
    return (limit > 0 ? kept.slice(0, limit) : kept).join('');
  }

  function sendText() {
    const value = fitted(input.value);
    if (value !== input.value) {
      input.value = value;
      input.setSelectionRange(value.length, value.length);
    }
    hw.withString('hw_text_changed', value);
  }

  // A press elsewhere than on the page's field takes the typing away from it.
  hw.blurTextField = function (target) {
    if (input && document.activeElement === input && target !== input) input.blur();
  };

  hw.onInit(function () {
    input = document.getElementById('text-input');
    input.addEventListener('input', function (e) {
      if (e.isComposing || composing) return;
      sendText();
    });
    input.addEventListener('compositionstart', function () { composing = true; });
    input.addEventListener('compositionupdate', function (e) { hw.withString('hw_composition', e.data || ''); });
    input.addEventListener('compositionend', function () {
      composing = false;
      hw.withString('hw_composition', '');
      sendText();
    });
    // The field keeps its keys (typing, its own caret keys, Backspace, which
    // it applies to its value), but Enter and the back key are the game's,
    // as the desktop's are while a field is typed in: Enter (or a phone
    // keyboard's Done) confirms, Escape cancels.
    input.addEventListener('keydown', function (e) {
      e.stopPropagation();
      const code = hw.fieldKey(e);
      if (code >= 0) hw.keyDown(e, code);
    });
    input.addEventListener('keyup', function (e) {
      e.stopPropagation();
      hw.keyUp(e);
    });
    // The game's field has its caret at the end, always (it draws it there
    // and has no cursor keys); a caret moved in the page's field (a tap, the
    // arrow keys) would have typing land elsewhere than the player sees.
    // A selection that reaches the end (everything selected) may stay.
    const caretToEnd = function () {
      if (document.activeElement !== input || composing) return;
      const n = input.value.length;
      if (input.selectionEnd !== n) input.setSelectionRange(n, n);
    };
    input.addEventListener('select', caretToEnd);
    input.addEventListener('keyup', caretToEnd);
    input.addEventListener('pointerup', caretToEnd);
    document.addEventListener('selectionchange', caretToEnd);
    input.addEventListener('paste', function (e) {
      const data = e.clipboardData && e.clipboardData.getData('text');
      if (data) hw.withString('hw_clipboard', data);
    });
  });

  hw.onStart = function () {
    if (window.visualViewport) {
      // A phone keyboard covers the page without resizing it (and may pan it).
      window.visualViewport.addEventListener('resize', hw.liftAboveKeyboard);
      window.visualViewport.addEventListener('scroll', hw.liftAboveKeyboard);
    }
  };

  hw.onLayout = function () { if (input) positionInput(); };

  // While a field is being typed in, the whole game moves up just enough for
  // the field, and what it asks to keep in sight with it (the buttons of its
  // pop-up), to stay clear of the part of the page a phone keyboard covers
  // (never so far that the field's top leaves the visible part); it comes
  // back down when the keyboard or the field goes. Touches follow, as they
  // are read against the canvas's place.
  hw.liftAboveKeyboard = function () {
    const canvas = hw.canvas;
    let wanted = 0;
    const vv = window.visualViewport;
    if (inputPlace && vv) {
      const k = canvas.getBoundingClientRect().width / canvas.width;
      const top = hw.canvasTop + inputPlace[1] * k;
      const bottom = hw.canvasTop + inputPlace[5] * k;
      const margin = 8;
      const visibleTop = vv.offsetTop, visibleBottom = vv.offsetTop + vv.height;
      wanted = Math.max(0, Math.min(bottom + margin - visibleBottom, top - margin - visibleTop));
    }
    wanted = Math.round(wanted);
    if (wanted === hw.lift || (wanted < hw.lift && hw.pressed.size > 0)) return;
    hw.lift = wanted;
    canvas.style.top = (hw.canvasTop - hw.lift) + 'px';
    positionInput();
  };

  function positionInput() {
    if (!inputPlace) return;
    const rect = hw.canvas.getBoundingClientRect();
    const k = rect.width / hw.canvas.width;
    const x = inputPlace[0], y = inputPlace[1], w = inputPlace[2], h = inputPlace[3], size = inputPlace[4];
    input.style.left = (rect.left + x * k) + 'px';
    input.style.top = (rect.top + y * k) + 'px';
    input.style.width = Math.max(1, w * k) + 'px';
    input.style.height = Math.max(1, h * k) + 'px';
    input.style.fontSize = Math.max(1, size * k) + 'px';
  }

  hw.placeInput = function (visible, x, y, w, h, size, value, characterLimit, sentences, label, keptBottom) {
    if (!visible) {
      inputPlace = null;
      input.style.display = 'none';
      if (document.activeElement === input) input.blur();
      hw.liftAboveKeyboard();
      return;
    }
    inputPlace = [x, y, w, h, size, Math.max(y + h, keptBottom)];
    hw.liftAboveKeyboard();
    input.autocapitalize = sentences ? 'sentences' : 'words';
    if (label) input.setAttribute('aria-label', label);
    input.style.display = 'block';
    positionInput();
    limit = characterLimit;
    if (input.value !== value && !composing) input.value = value;
    if (document.activeElement !== input) input.focus({ preventScroll: true });
  };
})(Module.hw);
