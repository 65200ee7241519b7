// The page's side of the browser backend, bundled ahead of the compiled game
// (emcc --pre-js): the canvas and its 2D drawing, text measuring, emoji
// pictures, pointer / key / text input, the HTML input over the focused text
// field, the browser store, sound through an AudioWorklet, and links.
// The C++ side calls the `Module.hw` functions; these call the exported
// `_hw_*` functions back.

Module.hw = (function () {
  'use strict';

  // Open Sans (a subset bundled as a web font) for Latin text; Han
  // characters in the shapes of the language the game's texts are in
  // (Simplified Chinese unless the game says Japanese), that language's CJK
  // fonts named first so the browser never falls back to another variant;
  // emoji from the platform's colour font.
  const LATIN = '"Bundled Sans"';
  const CJK = {
    'zh-Hans': '"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "PingFang SC", "Hiragino Sans GB", ' +
      '"Microsoft YaHei", "Droid Sans Fallback"',
    'ja': '"Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", "Hiragino Sans", "Hiragino Kaku Gothic ProN", ' +
      '"Yu Gothic", "Meiryo", "Droid Sans Fallback"',
  };
  const EMOJI = '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji"';
  let textLanguage = 'zh-Hans';
  let FAMILY = LATIN + ', ' + CJK[textLanguage] + ', ' + EMOJI + ', sans-serif';
  const EMOJI_FAMILY = EMOJI + ', ' + CJK['zh-Hans'] + ', sans-serif';
  const REFERENCE_SIZE = 100;
  // The canvas's backing store is at most this many pixels per CSS pixel:
  // on a 3x phone a third fewer pixels on each side to fill and copy out,
  // at every changed frame, and text still crisp (tools/web/playable.mjs
  // and the phone screenshots show both).
  const MAX_PIXEL_RATIO = 2;
  const pixelRatio = () => Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO);
  // Emoji pictures are this many picture pixels a side for the game (what
  // its source rectangles count in), drawn once at more device pixels on
  // dense screens so a card's picture stays sharp.
  const PICTURE_SIDE = 192;
  const PICTURE_MAX_SIDE = 384;
  // Command layout (WebBackend::Command), in 32-bit words.
  const WORDS = 20;
  const KIND_RECT = 0, KIND_ROUNDED = 1, KIND_CIRCLE = 2, KIND_PICTURE = 3, KIND_TEXT = 4, KIND_PUSH = 5, KIND_POP = 6;

  const hw = {};
  const decoder = new TextDecoder('utf-8');
  let canvas = null, ctx = null, measureCtx = null;
  let frameScheduled = false;
  let started = false;
  const pictures = new Map();
  const fontCache = new Map();
  let tint = null;

  function exported(name) { return Module['_' + name]; }

  function text(ptr, length) { return decoder.decode(HEAPU8.subarray(ptr, ptr + length)); }

  // A string handed to C++, which frees it.
  hw.newString = function (s) {
    const size = lengthBytesUTF8(s) + 1;
    const ptr = Module._malloc(size);
    stringToUTF8(s, ptr, size);
    return ptr;
  };

  function fontFor(size) {
    let f = fontCache.get(size);
    if (!f) {
      f = size + 'px ' + FAMILY;
      if (fontCache.size > 512) fontCache.clear();
      fontCache.set(size, f);
    }
    return f;
  }

  // ---- Start-up ----

  // The Latin web font must be in before the first measurement, or the
  // layout would be measured with another font than it is drawn with.
  hw.loadFonts = function () {
    if (!('fonts' in document) || typeof FontFace !== 'function') return Promise.resolve();
    const face = new FontFace('Bundled Sans', 'url(open-sans.woff2) format("woff2")',
      { unicodeRange: 'U+0000-024F, U+2000-206F, U+20AC, U+2122' });
    document.fonts.add(face);
    return face.load().catch(function (e) { console.warn('Open Sans could not be loaded: ' + e); })
      .then(warmUpFonts);
  };

  // The browser finds and opens a platform font the first time a text needs
  // it, which takes tens of milliseconds: touch every face once while the
  // game's code is still compiling, not in its first frame.
  // Drawing each once also decodes the colour emoji font's pictures.
  function warmUpFonts() {
    const w = document.createElement('canvas');
    w.width = w.height = 64;
    const c = simplifiedChinese(w.getContext('2d'));
    if (!c) return;
    c.font = '48px ' + FAMILY;
    c.fillText('Abc 中文 \u2699\uFE0F\u{1F4AC}', 0, 48);
    c.font = '48px ' + EMOJI_FAMILY;
    c.fillText('\u{1F3C0}', 0, 48);
  }

  // Han characters in the game's shapes whatever the phone's own language
  // (a browser falls back to its CJK font by language): the canvas says
  // which language its text is in.
  function simplifiedChinese(c) {
    if (c && 'lang' in c) c.lang = textLanguage;
    return c;
  }

  hw.setTextLanguage = function (tag) {
    if (!(tag in CJK) || tag === textLanguage) return;
    textLanguage = tag;
    FAMILY = LATIN + ', ' + CJK[tag] + ', ' + EMOJI + ', sans-serif';
    fontCache.clear();
    if (canvas) canvas.lang = tag;
    simplifiedChinese(ctx);
    if (measureCtx) {
      measureCtx.canvas.lang = tag;
      simplifiedChinese(measureCtx);
      measureCtx.font = fontFor(REFERENCE_SIZE);
    }
  };

  hw.init = function () {
    hw.initAt = performance.now();
    canvas = document.getElementById('game');
    ctx = simplifiedChinese(canvas.getContext('2d', { alpha: false }));
    const m = document.createElement('canvas');
    m.width = m.height = 1;
    m.lang = 'zh-Hans';
    measureCtx = simplifiedChinese(m.getContext('2d'));
    measureCtx.font = fontFor(REFERENCE_SIZE);
    const metrics = measureCtx.measureText('Hg');
    const ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
    if (ascent > 0 && descent > 0) {
      hw.ascentRatio = ascent / REFERENCE_SIZE;
      hw.lineHeightRatio = (ascent + descent) / REFERENCE_SIZE;
    } else {
      // Open Sans' own metrics.
      hw.ascentRatio = 1.069;
      hw.lineHeightRatio = 1.362;
    }
    setUpInput();
    setUpTextInput();
    setUpDrop();
  };

  hw.lineHeightRatio = 1.362;
  hw.ascentRatio = 1.069;

  // The canvas's top in the window when no keyboard lifts it, and how far a
  // phone keyboard over the page lifts it now.
  let canvasTop = 0;
  let lift = 0;
  // The pointers down on the canvas: the game is not let down under a
  // finger (a tap on OK closes the keyboard as it presses), only after it.
  const pressed = new Set();

  // The canvas covers the whole window, whatever its shape (the game lays
  // its screens out for it), with its backing store at the device pixel ratio.
  function layOut() {
    const w = window.innerWidth, h = window.innerHeight;
    const dpr = pixelRatio();
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = '0px';
    canvasTop = 0;
    canvas.style.top = (canvasTop - lift) + 'px';
    const bw = Math.max(1, Math.round(w * dpr)), bh = Math.max(1, Math.round(h * dpr));
    if (canvas.width !== bw || canvas.height !== bh) {
      canvas.width = bw;
      canvas.height = bh;
    }
    exported('hw_resize')(bw, bh, dpr);
    if (input) positionInput();
  }

  hw.start = function () {
    hw.startAt = performance.now();
    started = true;
    layOut();
    window.addEventListener('resize', layOut);
    if (window.visualViewport) {
      // A phone keyboard covers the page without resizing it (and may pan it).
      window.visualViewport.addEventListener('resize', liftAboveKeyboard);
      window.visualViewport.addEventListener('scroll', liftAboveKeyboard);
    }
    if (window.matchMedia) {
      // A change of pixel ratio (zoom, another screen) resizes the backing store.
      const watch = function () {
        const q = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        q.addEventListener('change', function () { layOut(); watch(); }, { once: true });
      };
      watch();
    }
    // The first frame runs now, not at the next animation frame: the start
    // screen is ready to show at the browser's next paint.
    tick(performance.now());
  };

  // ---- Frames ----

  hw.frames = 0;
  function tick(time) {
    frameScheduled = false;
    hw.frames++;
    const more = exported('hw_frame')(time / 1000);
    if (more) hw.requestFrame();
    if (exported('hw_sound_playing')()) startAudioPump();
    if (hw.onFrame) hw.onFrame();
  }

  let later = 0;
  hw.requestFrameAfter = function (seconds) {
    if (later) return;
    later = setTimeout(function () { later = 0; hw.requestFrame(); }, seconds * 1000);
  };

  hw.requestFrame = function () {
    if (frameScheduled || !started) return;
    frameScheduled = true;
    requestAnimationFrame(tick);
  };

  // ---- Drawing ----

  function rgba(r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
  }

  function roundedRect(c, x, y, w, h, r) {
    if (c.roundRect) { c.roundRect(x, y, w, h, r); return; }
    c.moveTo(x + r, y);
    c.arcTo(x + w, y, x + w, y + h, r);
    c.arcTo(x + w, y + h, x, y + h, r);
    c.arcTo(x, y + h, x, y, r);
    c.arcTo(x, y, x + w, y, r);
    c.closePath();
  }

  // A picture multiplied by a colour: drawn on a scratch canvas, tinted by
  // multiplying, and cut back to the picture's own alpha.
  function tinted(image, sx, sy, sw, sh, w, h, r, g, b) {
    if (!tint) tint = document.createElement('canvas');
    const tw = Math.max(1, Math.ceil(w)), th = Math.max(1, Math.ceil(h));
    if (tint.width < tw || tint.height < th) { tint.width = Math.max(tint.width, tw); tint.height = Math.max(tint.height, th); }
    const t = tint.getContext('2d');
    t.globalCompositeOperation = 'copy';
    t.drawImage(image, sx, sy, sw, sh, 0, 0, tw, th);
    t.globalCompositeOperation = 'multiply';
    t.fillStyle = rgba(r, g, b, 1);
    t.fillRect(0, 0, tw, th);
    t.globalCompositeOperation = 'destination-in';
    t.drawImage(image, sx, sy, sw, sh, 0, 0, tw, th);
    t.globalCompositeOperation = 'source-over';
    return { image: tint, w: tw, h: th };
  }

  // When the first frame was drawn, in ms since the navigation started.
  hw.firstFrameAt = 0;
  hw.drawFrame = function (ptr, count) {
    const f = HEAPF32, n = HEAP32;
    if (!hw.firstFrameAt) hw.firstFrameAt = performance.now();
    hw.lastCount = count;
    const c = ctx;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = '#101014';
    c.fillRect(0, 0, canvas.width, canvas.height);
    c.textBaseline = 'alphabetic';
    let depth = 0;
    let base = ptr >> 2;
    for (let i = 0; i < count; i++, base += WORDS) {
      const kind = n[base];
      if (kind === KIND_PUSH) {
        c.save();
        depth++;
        c.beginPath();
        c.rect(f[base + 1], f[base + 2], f[base + 3], f[base + 4]);
        c.clip();
        continue;
      }
      if (kind === KIND_POP) {
        if (depth > 0) { c.restore(); depth--; }
        continue;
      }
      const x = f[base + 1], y = f[base + 2], w = f[base + 3], h = f[base + 4];
      const r = f[base + 5], g = f[base + 6], b = f[base + 7], a = f[base + 8];
      if (a <= 0) continue;
      const rotation = f[base + 9];
      if (rotation !== 0) {
        const cx = f[base + 10], cy = f[base + 11];
        c.save();
        c.translate(cx, cy);
        c.rotate(rotation * Math.PI / 180);
        c.translate(-cx, -cy);
      }
      switch (kind) {
        case KIND_RECT:
          if (w > 0 && h > 0) { c.fillStyle = rgba(r, g, b, a); c.fillRect(x, y, w, h); }
          break;
        case KIND_ROUNDED: {
          if (w <= 0 || h <= 0) break;
          const radius = Math.min(f[base + 12], w / 2, h / 2);
          c.fillStyle = rgba(r, g, b, a);
          c.beginPath();
          roundedRect(c, x, y, w, h, Math.max(0, radius));
          c.fill();
          break;
        }
        case KIND_CIRCLE:
          if (w <= 0 || h <= 0) break;
          c.fillStyle = rgba(r, g, b, a);
          c.beginPath();
          c.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, Math.PI * 2);
          c.fill();
          break;
        case KIND_PICTURE: {
          const p = pictures.get(n[base + 13]);
          if (!p || w <= 0 || h <= 0) break;
          const k = p.width / PICTURE_SIDE;
          let sx = f[base + 14] * k, sy = f[base + 15] * k, sw = f[base + 16] * k, sh = f[base + 17] * k;
          if (!(sw > 0 && sh > 0)) { sx = 0; sy = 0; sw = p.width; sh = p.height; }
          c.globalAlpha = a;
          if (r >= 0.999 && g >= 0.999 && b >= 0.999) {
            c.drawImage(p, sx, sy, sw, sh, x, y, w, h);
          } else {
            const t = tinted(p, sx, sy, sw, sh, w, h, r, g, b);
            c.drawImage(t.image, 0, 0, t.w, t.h, x, y, w, h);
          }
          c.globalAlpha = 1;
          break;
        }
        case KIND_TEXT: {
          const size = f[base + 12];
          if (size <= 0) break;
          c.font = fontFor(Math.round(size * 100) / 100);
          c.fillStyle = rgba(r, g, b, a);
          c.fillText(text(n[base + 18], n[base + 19]), x, y + size * hw.ascentRatio);
          break;
        }
      }
      if (rotation !== 0) c.restore();
    }
    while (depth-- > 0) c.restore();
  };

  hw.measureText = function (ptr, length) {
    return measureCtx.measureText(text(ptr, length)).width;
  };

  hw.createEmoji = function (handle, emoji) {
    const side = Math.min(PICTURE_MAX_SIDE, Math.max(PICTURE_SIDE, Math.round(PICTURE_SIDE * pixelRatio() / 2)));
    const p = document.createElement('canvas');
    p.width = p.height = side;
    const c = p.getContext('2d');
    if (!c) return 0;
    c.font = Math.round(side * 0.8) + 'px ' + EMOJI_FAMILY;
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    const m = c.measureText(emoji);
    // Centre the glyph's ink on the square.
    const top = m.actualBoundingBoxAscent, bottom = m.actualBoundingBoxDescent;
    const y = side / 2 + (top - bottom) / 2;
    c.fillText(emoji, side / 2, isFinite(y) ? y : side / 2);
    pictures.set(handle, p);
    return PICTURE_SIDE;
  };

  hw.deletePicture = function (handle) { pictures.delete(handle); };

  // ---- Input ----

  function toWindow(e) {
    const rect = canvas.getBoundingClientRect();
    return [(e.clientX - rect.left) * canvas.width / rect.width, (e.clientY - rect.top) * canvas.height / rect.height];
  }

  // Browsers only let a page keep a history entry the player made, so the
  // entry that catches the back gesture is pushed on the first touch.
  let backTrap = false;
  function trapBack() {
    if (backTrap || !window.history || !history.pushState) return;
    backTrap = true;
    history.pushState({ trap: 'back' }, '');
  }

  hw.back = function () {
    exported('hw_key')(0, 1);
    exported('hw_key')(0, 0);
  };

  function setUpInput() {
    // Pointer events only: touch, mouse and pen alike, never the
    // compatibility mouse events a touch would also fire.
    canvas.addEventListener('pointerdown', function (e) {
      if (e.button !== 0 && e.pointerType === 'mouse') return;
      e.preventDefault();
      pressed.add(e.pointerId);
      if (document.activeElement === input && e.target !== input) input.blur();
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already gone */ }
      const p = toWindow(e);
      exported('hw_pointer')(0, e.pointerId, p[0], p[1]);
      trapBack();
      startAudio();
    });
    canvas.addEventListener('pointermove', function (e) {
      const p = toWindow(e);
      if (e.buttons || e.pointerType !== 'mouse') exported('hw_pointer')(1, e.pointerId, p[0], p[1]);
      else exported('hw_hover')(1, p[0], p[1]);
    });
    const up = function (change) {
      return function (e) {
        const p = toWindow(e);
        exported('hw_pointer')(change, e.pointerId, p[0], p[1]);
        // The release runs its frame at once, still inside the player's
        // gesture, so a text field it focuses may open the phone's keyboard.
        if (change === 2) runFrameNow();
        if (pressed.delete(e.pointerId) && pressed.size === 0) liftAboveKeyboard();
      };
    };
    canvas.addEventListener('pointerup', up(2));
    canvas.addEventListener('pointercancel', up(3));
    canvas.addEventListener('pointerleave', function (e) {
      if (e.pointerType === 'mouse' && !e.buttons) exported('hw_hover')(0, 0, 0);
    });
    canvas.addEventListener('wheel', function (e) {
      e.preventDefault();
      const p = toWindow(e);
      const lines = e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY / 100;
      exported('hw_wheel')(-lines, p[0], p[1]);
    }, { passive: false });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) {
      if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
        e.preventDefault();
        if (!e.repeat) exported('hw_key')(0, 1);
      }
    });
    window.addEventListener('keyup', function (e) {
      if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
        e.preventDefault();
        exported('hw_key')(0, 0);
      }
    });
    window.addEventListener('popstate', function () {
      // The browser's back gesture: the game's back key, and the trap again.
      backTrap = false;
      trapBack();
      hw.back();
    });
    document.addEventListener('visibilitychange', function () {
      if (!document.hidden) hw.requestFrame();
    });
  }

  function runFrameNow() {
    if (!started) return;
    hw.frames++;
    const more = exported('hw_frame')(performance.now() / 1000);
    if (more) hw.requestFrame();
  }

  // ---- The HTML input over the focused text field ----

  let input = null;
  let composing = false;

  function sendText() {
    const value = input.value;
    const ptr = hw.newString(value);
    exported('hw_text_changed')(ptr);
    Module._free(ptr);
  }

  function setUpTextInput() {
    input = document.getElementById('text-input');
    input.addEventListener('input', function (e) {
      if (e.isComposing || composing) return;
      sendText();
    });
    input.addEventListener('compositionstart', function () { composing = true; });
    input.addEventListener('compositionupdate', function (e) {
      const ptr = hw.newString(e.data || '');
      exported('hw_composition')(ptr);
      Module._free(ptr);
    });
    input.addEventListener('compositionend', function () {
      composing = false;
      const ptr = hw.newString('');
      exported('hw_composition')(ptr);
      Module._free(ptr);
      sendText();
    });
    input.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' && !e.isComposing) {
        e.preventDefault();
        exported('hw_key')(1, 1);
        exported('hw_key')(1, 0);
      }
      e.stopPropagation();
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
      if (data) {
        const ptr = hw.newString(data);
        exported('hw_clipboard')(ptr);
        Module._free(ptr);
      }
    });
  }

  // The focused field's place on the canvas (backing-store pixels), kept so
  // that a canvas which only moves in the window (its size the same, so the
  // game sees nothing change) takes the field along.
  let inputPlace = null;

  // While a field is being typed in, the whole game moves up just enough for
  // the field to stay clear of the part of the page a phone keyboard covers
  // (never so far that the field's top leaves the visible part); it comes
  // back down when the keyboard or the field goes. Touches follow, as they
  // are read against the canvas's place.
  function liftAboveKeyboard() {
    let wanted = 0;
    const vv = window.visualViewport;
    if (inputPlace && vv) {
      const k = canvas.getBoundingClientRect().width / canvas.width;
      const top = canvasTop + inputPlace[1] * k;
      const bottom = top + inputPlace[3] * k;
      const margin = 8;
      const visibleTop = vv.offsetTop, visibleBottom = vv.offsetTop + vv.height;
      wanted = Math.max(0, Math.min(bottom + margin - visibleBottom, top - margin - visibleTop));
    }
    wanted = Math.round(wanted);
    if (wanted === lift || (wanted < lift && pressed.size > 0)) return;
    lift = wanted;
    canvas.style.top = (canvasTop - lift) + 'px';
    positionInput();
  }

  function positionInput() {
    if (!inputPlace) return;
    const rect = canvas.getBoundingClientRect();
    const k = rect.width / canvas.width;
    // (No destructuring here: the toolchain's script minifier drops it.)
    const x = inputPlace[0], y = inputPlace[1], w = inputPlace[2], h = inputPlace[3], size = inputPlace[4];
    input.style.left = (rect.left + x * k) + 'px';
    input.style.top = (rect.top + y * k) + 'px';
    input.style.width = Math.max(1, w * k) + 'px';
    input.style.height = Math.max(1, h * k) + 'px';
    input.style.fontSize = Math.max(1, size * k) + 'px';
  }

  hw.placeInput = function (visible, x, y, w, h, size, value, limit, sentences, label) {
    if (!visible) {
      inputPlace = null;
      input.style.display = 'none';
      if (document.activeElement === input) input.blur();
      liftAboveKeyboard();
      return;
    }
    inputPlace = [x, y, w, h, size];
    liftAboveKeyboard();
    input.autocapitalize = sentences ? 'sentences' : 'words';
    if (label) input.setAttribute('aria-label', label);
    input.style.display = 'block';
    positionInput();
    // maxLength counts UTF-16 units; the engine cuts by code points itself.
    input.maxLength = limit > 0 ? limit * 2 : 524288;
    if (input.value !== value && !composing) input.value = value;
    if (document.activeElement !== input) input.focus({ preventScroll: true });
  };

  // ---- Store ----

  // The stored settings are read while the code compiles (opening the
  // browser's storage takes milliseconds); the game's first read takes them.
  let prefetched = null;
  hw.prefetchStore = function (key) {
    try {
      prefetched = { key: key, value: window.localStorage.getItem(key) };
    } catch (e) {
      prefetched = null;
    }
  };

  // state: 0 nothing stored, 1 a value, 2 the browser refused.
  hw.storageGet = function (key, statePtr) {
    try {
      const early = prefetched && prefetched.key === key ? prefetched : null;
      prefetched = null;
      const v = early ? early.value : window.localStorage.getItem(key);
      HEAP32[statePtr >> 2] = v === null ? 0 : 1;
      return v === null ? 0 : hw.newString(v);
    } catch (e) {
      HEAP32[statePtr >> 2] = 2;
      return 0;
    }
  };

  hw.storageSet = function (key, value) {
    try {
      window.localStorage.setItem(key, value);
      return true;
    } catch (e) {
      return false;
    }
  };

  // ---- Sound ----

  let audio = null, node = null, queuedEnd = 0, pump = 0, audioFailed = false;

  // Browsers start sound only from a gesture: the first touch opens it.
  function startAudio() {
    if (audio || audioFailed) {
      if (audio && audio.state === 'suspended') audio.resume();
      return;
    }
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx || !Ctx.prototype || typeof AudioWorkletNode !== 'function') { audioFailed = true; return; }
    try {
      audio = new Ctx({ sampleRate: 48000, latencyHint: 'interactive' });
    } catch (e) {
      audioFailed = true;
      console.warn('Sound is off: ' + e);
      return;
    }
    audio.audioWorklet.addModule('audio-worklet.js').then(function () {
      node = new AudioWorkletNode(audio, 'sound-output', { outputChannelCount: [2] });
      node.connect(audio.destination);
    }).catch(function (e) {
      audioFailed = true;
      console.warn('Sound is off: ' + e);
    });
    audio.resume();
  }

  function audible() { return !!(node && audio && audio.state === 'running'); }

  hw.audioQueued = function () {
    if (!audible()) return 0;
    return Math.max(0, Math.round((queuedEnd - audio.currentTime) * audio.sampleRate));
  };

  // Blocks of the mix sent to the worklet so far.
  hw.audioBlocks = 0;
  hw.audioPush = function (ptr, frames, rate) {
    if (!audible()) return;
    hw.audioBlocks++;
    const samples = HEAPF32.slice(ptr >> 2, (ptr >> 2) + frames * 2);
    node.port.postMessage(samples, [samples.buffer]);
    queuedEnd = Math.max(queuedEnd, audio.currentTime) + frames / rate;
  };

  // While a sound plays the mix is kept ahead of the speaker; when the last
  // one ends and its samples are out, the timer stops.
  function startAudioPump() {
    if (pump) return;
    const run = function () {
      if (!exported('hw_audio_pump')(audible() ? 1 : 0)) { clearInterval(pump); pump = 0; }
    };
    pump = setInterval(run, 25);
    run();
  }

  // ---- Device ----

  hw.languages = function () {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return list.join('\n');
  };

  hw.openUrl = function (url) {
    const w = window.open(url, '_blank', 'noopener');
    return w !== null || url.startsWith('mailto:');
  };

  hw.copyText = function (value) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(value).catch(function () { /* the game keeps its own copy */ });
    }
  };

  // What became of an offered file (engine::FileOffer).
  const SHARED = 0, CANCELLED = 1, DOWNLOADED = 2, DOWNLOADED_COPIED = 3, FAILED = 4;

  // A file for the player: the share sheet when asked for and the browser
  // shares files, else (or when the sheet fails) a download with the text on
  // the clipboard. The game hears what happened once it is known.
  hw.shareFile = function (id, name, type, bytes, share, text, title) {
    const done = function (outcome) { exported('hw_file_offered')(id, outcome); };
    const blob = new Blob([bytes], { type: type });
    const download = function () {
      try {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(blob);
        a.download = name;
        document.body.appendChild(a);
        a.click();
        setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 30000);
      } catch (e) {
        console.warn('The file could not be downloaded: ' + e);
        Promise.resolve().then(function () { done(FAILED); });
        return;
      }
      if (!text || !navigator.clipboard || !navigator.clipboard.writeText) {
        Promise.resolve().then(function () { done(DOWNLOADED); });
        return;
      }
      navigator.clipboard.writeText(text).then(function () { done(DOWNLOADED_COPIED); },
        function () { done(DOWNLOADED); });
    };
    if (share && navigator.share && navigator.canShare) {
      let data = null;
      try { data = { files: [new File([blob], name, { type: type })], text: text, title: title }; } catch (e) { data = null; }
      if (data && navigator.canShare(data)) {
        navigator.share(data).then(function () { done(SHARED); }, function (e) {
          if (e && e.name === 'AbortError') done(CANCELLED);
          else download();
        });
        return;
      }
    }
    download();
  };

  // The canvas as it shows now, as PNG bytes the game frees.
  hw.canvasPng = function (lengthPtr) {
    HEAP32[lengthPtr >> 2] = 0;
    let url = '';
    try { url = canvas.toDataURL('image/png'); } catch (e) { return 0; }
    const comma = url.indexOf(',');
    if (url.lastIndexOf('data:image/png', 0) !== 0 || comma < 0) return 0;
    const binary = atob(url.slice(comma + 1));
    const ptr = Module._malloc(binary.length);
    if (!ptr) return 0;
    for (let i = 0; i < binary.length; i++) HEAPU8[ptr + i] = binary.charCodeAt(i);
    HEAP32[lengthPtr >> 2] = binary.length;
    return ptr;
  };

  // ---- Files from the player ----

  // Files dropped on the page or chosen are read (never more than the game
  // takes, plus one byte) and handed over in the order they came.
  let reading = Promise.resolve();
  function receive(files) {
    const limit = exported('hw_received_file_limit')();
    Array.prototype.forEach.call(files, function (file) {
      reading = reading.then(function () { return file.slice(0, limit + 1).arrayBuffer(); })
        .then(function (buffer) { handOver(file.name, new Uint8Array(buffer), 0); },
          function (e) {
            console.warn('"' + file.name + '" could not be read: ' + e);
            handOver(file.name, new Uint8Array(0), 1);
          });
    });
  }

  function handOver(name, bytes, unreadable) {
    const n = hw.newString(name);
    const data = Module._malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, data);
    exported('hw_file_received')(n, data, bytes.length, unreadable);
    Module._free(data);
    Module._free(n);
  }

  function carriesFiles(e) {
    return !!(e.dataTransfer && Array.prototype.indexOf.call(e.dataTransfer.types || [], 'Files') >= 0);
  }

  // A file dragged over the page is the game's, never a page the browser
  // would open in its place.
  function setUpDrop() {
    window.addEventListener('dragover', function (e) {
      if (!carriesFiles(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
    });
    window.addEventListener('drop', function (e) {
      if (!carriesFiles(e)) return;
      e.preventDefault();
      receive(e.dataTransfer.files);
    });
  }

  let chooser = null;
  hw.chooseFiles = function (extension) {
    if (!chooser) {
      chooser = document.createElement('input');
      chooser.type = 'file';
      chooser.multiple = true;
      chooser.style.display = 'none';
      chooser.addEventListener('change', function () {
        const files = Array.prototype.slice.call(chooser.files);
        chooser.value = '';
        receive(files);
      });
      document.body.appendChild(chooser);
    }
    chooser.accept = extension;
    chooser.click();
  };

  return hw;
})();

// The page started compiling the game's code (Module.wasmFile) before this
// script was read: the compiled module is instantiated here. Without it (an older browser, or
// the early compile failed) the usual fetch and compile of the runtime runs.
if (Module.compiledWasm) {
  Module.instantiateWasm = function (imports, receive) {
    const fallBack = function (reason) {
      console.warn('The early compile of the game failed (' + reason + '); compiling again');
      fetch(Module.wasmFile, { credentials: 'same-origin' })
        .then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { receive(result.instance, result.module); }, function (e) { abort(e); });
    };
    Module.compiledWasm.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
    }, fallBack).catch(function (e) { abort(e); });
    return {};
  };
}

// The font loads while the game's code compiles; main waits for both.
Module.hw.fontsReady = Module.hw.loadFonts();
// The page names the key the game's store lives under.
if (Module.storeKey) Module.hw.prefetchStore(Module.storeKey);
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('fonts');
  Module.hw.fontsReady.then(function () {
    Module.hw.init();
    removeRunDependency('fonts');
  });
});
Module.postRun = Module.postRun || [];
Module.postRun.push(function () { Module.hw.start(); });
