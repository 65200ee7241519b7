// The canvas in the window and the frame loop: the canvas covers the window
// with its backing store at the device pixel ratio, and a frame runs only
// when the game asks for one.
(function (hw) {
  'use strict';

  let frameScheduled = false;
  // The canvas's backing store is at most this many pixels per CSS pixel:
  // on a 3x phone a third fewer pixels on each side to fill and copy out,
  // at every changed frame, and text still crisp (tools/web/playable.mjs
  // and the phone screenshots show both).
  const MAX_PIXEL_RATIO = 2;
  hw.pixelRatio = function () { return Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO); };

  // The canvas's top in the window when no keyboard lifts it, and how far a
  // phone keyboard over the page lifts it now (engine/web/platform/text-field.js).
  hw.canvasTop = 0;
  hw.lift = 0;
  // Called after the canvas moved or changed size.
  hw.onLayout = null;

  hw.onInit(function () {
    hw.ctx = hw.simplifiedChinese(hw.canvas.getContext('2d', { alpha: false }));
  });

  // The canvas covers the whole window, whatever its shape (the game lays
  // its screens out for it), with its backing store at the device pixel ratio.
  function layOut() {
    const canvas = hw.canvas;
    const w = window.innerWidth, h = window.innerHeight;
    const dpr = hw.pixelRatio();
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = '0px';
    hw.canvasTop = 0;
    canvas.style.top = (hw.canvasTop - hw.lift) + 'px';
    const bw = Math.max(1, Math.round(w * dpr)), bh = Math.max(1, Math.round(h * dpr));
    if (canvas.width !== bw || canvas.height !== bh) {
      canvas.width = bw;
      canvas.height = bh;
    }
    hw.exported('hw_resize')(bw, bh, dpr);
    if (hw.onLayout) hw.onLayout();
  }

  hw.start = function () {
    hw.startAt = performance.now();
    hw.started = true;
    layOut();
    window.addEventListener('resize', layOut);
    if (window.matchMedia) {
      // A change of pixel ratio (zoom, another screen) resizes the backing store.
      const watch = function () {
        const q = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        q.addEventListener('change', function () { layOut(); watch(); }, { once: true });
      };
      watch();
    }
    document.addEventListener('visibilitychange', function () {
      if (!document.hidden) hw.requestFrame();
    });
    if (hw.onStart) hw.onStart();
    // The first frame runs now, not at the next animation frame: the start
    // screen is ready to show at the browser's next paint.
    tick(performance.now());
    if (window.requestIdleCallback) requestIdleCallback(hw.warmUpOtherFonts, { timeout: 2000 });
    else setTimeout(hw.warmUpOtherFonts, 200);
  };

  hw.frames = 0;
  function tick(time) {
    frameScheduled = false;
    hw.frames++;
    const more = hw.exported('hw_frame')(time / 1000);
    if (more) hw.requestFrame();
    if (hw.exported('hw_sound_playing')()) hw.startAudioPump();
    if (hw.onFrame) hw.onFrame();
  }

  // A frame now, outside the animation frames: one that must run inside the
  // player's gesture (a text field it focuses may then open the keyboard).
  hw.runFrameNow = function () {
    if (!hw.started) return;
    hw.frames++;
    const more = hw.exported('hw_frame')(performance.now() / 1000);
    if (more) hw.requestFrame();
  };

  let later = 0;
  hw.requestFrameAfter = function (seconds) {
    if (later) return;
    later = setTimeout(function () { later = 0; hw.requestFrame(); }, seconds * 1000);
  };

  hw.requestFrame = function () {
    if (frameScheduled || !hw.started) return;
    frameScheduled = true;
    requestAnimationFrame(tick);
  };
})(Module.hw);
