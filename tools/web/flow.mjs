// The first visit's flow a player makes, played inside the page from its
// first script (tools/web/playable.mjs measures it, tools/web/trace-flow.mjs
// records where its time goes).
export const SINGLE = 'Canvas/Buttons/SinglePlayer';
export const FRONT = 'Canvas/CardOverlay/Card/Flipper/CardFront';
export const TIMELINE = 'Canvas/TimelineArea/Timeline/Scroll/Viewport/Content';

// The flow, played inside the page so each tap goes in the moment its node
// shows (pointer events on the canvas, handled by the page's own listeners):
// each step taps its node when it shows (the gap once the screen is still),
// again when the tap was not taken (the screen stayed still a quarter of a
// second after it without the step's condition), and is over when its
// condition holds. Answers the page's clock at each step's taken tap and end.
export function playInPage(steps) {
  const hw = Module.hw;
  const canvas = document.getElementById('game');
  const find = (p) => {
    const s = hw.newString(p); const at = Module._hw_find_node(s) >> 2; Module._free(s);
    return Array.from(HEAPF32.subarray(at, at + 5));
  };
  const texts = (p) => {
    const s = hw.newString(p); const out = UTF8ToString(Module._hw_texts_under(s)); Module._free(s);
    return out.split('\n').filter(Boolean);
  };
  const scene = () => UTF8ToString(Module._hw_scene_name());
  const conditions = {
    scene: (arg) => scene() === arg,
    texts: (arg) => texts(arg).length > 0,
    shows: (arg) => find(arg)[0] === 0,
  };
  // Down now, and up at the next animation frame, as a finger's quick tap.
  let upDue = null;
  const tap = (n) => {
    const rect = canvas.getBoundingClientRect();
    const k = rect.width / canvas.width;
    const init = { pointerId: 1, pointerType: 'mouse', isPrimary: true, bubbles: true, cancelable: true,
      clientX: rect.left + (n[1] + n[3] / 2) * k, clientY: rect.top + (n[2] + n[4] / 2) * k };
    canvas.dispatchEvent(new PointerEvent('pointerdown', { ...init, buttons: 1 }));
    upDue = init;
  };
  return new Promise((resolve, reject) => {
    const out = [];
    let index = 0;
    let tappedAt = 0;
    let stillSince = 0;
    const give = performance.now() + 30000;
    // Once a frame: the due release first, then the steps, looked at at once
    // after it (the page handles a release in its own frame, so a placement
    // is taken by the time the release's handler returns) and each next step
    // in the same frame as the last one ended (a player taps what shows).
    const check = () => {
      if (performance.now() > give) {
        return reject(new Error(`step ${index} (${steps[index].tap}) never ends: ${steps[index].tap} ${find(steps[index].tap)}, `
          + `${steps[index].arg} ${find(steps[index].arg)}, resting ${Module._hw_is_resting()}, still since ${stillSince}`));
      }
      if (!hw.frames) return requestAnimationFrame(check);
      if (upDue) {
        canvas.dispatchEvent(new PointerEvent('pointerup', { ...upDue, buttons: 0 }));
        upDue = null;
      }
      const now = performance.now();
      if (!Module._hw_is_resting()) stillSince = 0;
      else if (!stillSince) stillSince = now;
      for (;;) {
        const s = steps[index];
        if (tappedAt && !upDue && (!s.untilStill || Module._hw_is_resting()) && conditions[s.until](s.arg)) {
          out.push({ tappedAt, doneAt: performance.now() });
          tappedAt = 0;
          if (++index === steps.length) return resolve(out);
          continue;
        }
        const n = find(s.tap);
        // Still for a quarter of a second after the tap: it was not taken.
        const resting = stillSince && now - stillSince > 250;
        const untaken = tappedAt && resting && stillSince > tappedAt;
        if (!upDue && n[0] === 0 && (!tappedAt || untaken) && (!s.atRest || resting)) {
          tappedAt = performance.now();
          tap(n);
        }
        break;
      }
      requestAnimationFrame(check);
    };
    check();
  });
}

// A first visit: Single player opens the tutorial's match, whose first card
// the player lays into the timeline.
export const STEPS = [
  { tap: SINGLE, until: 'scene', arg: 'Game' },
  { tap: FRONT, until: 'texts', arg: TIMELINE },
];

// The player, in the page from its first script on, so the first tap waits
// for nothing but the game: window.firstShownAt is the first animation frame
// after the game drew its first picture (the frame that shows it, as the
// blank page's time is its first frame's), window.played the steps' times,
// or an error.
export const PLAYER = `(function wait() {
  if (!(window.Module && Module.hw && Module.hw.frames > 0)) return requestAnimationFrame(wait);
  window.firstShownAt = performance.now();
  (${playInPage})(${JSON.stringify(STEPS)}).then((r) => { window.played = r; }, (e) => { window.played = String(e); });
})();`;
