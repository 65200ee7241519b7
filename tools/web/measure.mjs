// Measures the browser build in headless Chromium and prints the figures:
// the bundle's gzip size, the first frame of the start screen after
// navigation (plain, at 4x CPU slowdown, and offline from the service
// worker), the frames an idle screen runs, and the time of a frame of a long
// timeline while it is dragged. Nothing here is a test: the figures depend
// on the machine.
//   node tools/web/measure.mjs [RUNS]
import { bundleSizes, kib } from './bundle-size.mjs';
import { BUNDLE, Game, launchBrowser, serveBundle } from '../../tests/web/harness.mjs';

const runs = Number(process.argv[2] || 7);
const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const fmt = (v) => v.toFixed(1);

// Sizes.
const sizes = await bundleSizes(BUNDLE);
console.log(`gzip sizes (bytes): ${sizes.files.map((f) => `${f.name} ${f.gzip}`).join(', ')}`);
console.log(`bundle (the code, the page and the largest text pack, without fonts): ${kib(sizes.total)} KiB gzip; font ${kib(sizes.font)} KiB`);

const server = await serveBundle();
const browser = await launchBrowser();
const PLAYED = { 'misc/tutorialdone': 'yes', 'misc/numappstarts': 3, 'misc/version': '1.0.0' };
try {
  for (const [label, throttle] of [['first frame', 1], ['first frame at 4x CPU slowdown', 4]]) {
    const times = [];
    for (let i = 0; i < runs; i++) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      if (throttle > 1) await page.emulateCPUThrottling(throttle);
      // Served fresh: no HTTP cache, no service worker yet.
      await page.setCacheEnabled(false);
      await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
      await page.waitForFunction(() => window.Module && Module.hw && Module.hw.firstFrameAt > 0, { timeout: 20000 });
      times.push(await page.evaluate(() => Module.hw.firstFrameAt));
      await context.close();
    }
    console.log(`${label}: median ${fmt(median(times))} ms (${times.map(fmt).join(' ')})`);
  }

  // Offline from the service worker: a first visit installs it.
  {
    const times = [];
    const context = await browser.createBrowserContext();
    const game = await Game.open(context, { device: 'phone', store: PLAYED });
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    await game.page.setOfflineMode(true);
    for (let i = 0; i < runs; i++) {
      await game.page.reload({ waitUntil: 'load' });
      await game.page.waitForFunction(() => Module.hw.firstFrameAt > 0, { timeout: 20000 });
      times.push(await game.page.evaluate(() => Module.hw.firstFrameAt));
    }
    console.log(`first frame offline from the service worker: median ${fmt(median(times))} ms (${times.map(fmt).join(' ')})`);

    // Idle: no frames at all once the screen is at rest.
    await game.rest();
    const before = await game.page.evaluate(() => Module.hw.frames);
    await new Promise((r) => setTimeout(r, 3000));
    const idle = (await game.page.evaluate(() => Module.hw.frames)) - before;
    console.log(`frames run by an idle start screen in 3 s: ${idle}`);
    await context.close();
  }

  // A long timeline: a solo match of many rounds, every card placed, then
  // the timeline dragged through while each frame's work is timed.
  {
    const context = await browser.createBrowserContext();
    const game = await Game.open(context, { device: 'phone', store: { ...PLAYED, 'settings/numrounds': 10 } });
    const FRONT = 'Canvas/CardOverlay/Card/Flipper/CardFront', BACK = 'Canvas/CardOverlay/Card/Flipper/CardBack';
    const GAP = 'Canvas/TimelineArea/Timeline/Scroll/Viewport/Content/SlotSelector/Selector';
    await game.tap('Canvas/Buttons/SinglePlayer');
    await game.tap('Canvas/Next');
    await game.tap(FRONT);
    for (let turn = 0; turn < 9; turn++) {
      await game.tap(FRONT);
      await game.tap(GAP);
      await game.tap(BACK);
    }
    // The tenth card minimised: the whole timeline of ten cards in view and scrollable.
    await game.tap(FRONT);
    await game.page.evaluate(() => {
      const frame = Module._hw_frame;
      window.__frameTimes = [];
      Module._hw_frame = function (t) {
        const start = performance.now();
        const more = frame(t);
        window.__frameTimes.push(performance.now() - start);
        return more;
      };
    });
    const a = await game.pagePoint(540, 1500), b = await game.pagePoint(540, 500);
    for (let i = 0; i < 3; i++) {
      await game.drag(a.x, a.y, 0, b.y - a.y);
      await game.drag(b.x, b.y, 0, a.y - b.y);
    }
    const t = await game.page.evaluate(() => window.__frameTimes);
    const commands = await game.page.evaluate(() => Module.hw.lastCount || 0);
    console.log(`timeline frames while dragging (${t.length} frames, ${commands} draw commands): median ${fmt(median(t))} ms, max ${fmt(Math.max(...t))} ms`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
