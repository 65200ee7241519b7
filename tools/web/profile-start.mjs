// Where a start's time goes, in headless Chromium on the emulated phone: the
// page's own marks (script run, wasm ready, init, start, first frame), the
// network timings of each file, and the engine's start-up trace (?trace=1).
// Not a test: the figures depend on the machine.
//   node tools/web/profile-start.mjs [RUNS] [CPU_SLOWDOWN] [--offline]
import { BUNDLE, launchBrowser, serveBundle } from '../../tests/web/harness.mjs';

const args = process.argv.slice(2);
const offline = args.includes('--offline');
const [runs = 5, throttle = 1] = args.filter((a) => !a.startsWith('--')).map(Number);
const server = await serveBundle(BUNDLE);
const browser = await launchBrowser();
const url = `http://127.0.0.1:${server.address().port}/?trace=1`;
try {
  const context = await browser.createBrowserContext();
  let page = await context.newPage();
  if (offline) {
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    await page.setOfflineMode(true);
  }
  for (let i = 0; i < runs; i++) {
    if (!offline) {
      page = await (await browser.createBrowserContext()).newPage();
    }
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    if (throttle > 1) await page.emulateCPUThrottling(throttle);
    if (!offline) await page.setCacheEnabled(false);
    const log = [];
    const onConsole = (m) => log.push(m.text());
    page.on('console', onConsole);
    if (offline) await page.reload({ waitUntil: 'load' });
    else await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.hw && Module.hw.firstFrameAt > 0, { timeout: 20000 });
    await new Promise((r) => setTimeout(r, 300));
    const marks = await page.evaluate(() => {
      const hw = Module.hw;
      const nav = performance.getEntriesByType('navigation')[0];
      const res = performance.getEntriesByType('resource').map((e) => ({
        name: e.name.split('/').pop(), start: e.startTime, end: e.responseEnd, kind: e.initiatorType,
      }));
      return { worker: nav.workerStart, response: nav.responseStart, domInteractive: nav.domInteractive, init: hw.initAt, start: hw.startAt, first: hw.firstFrameAt, res };
    });
    page.off('console', onConsole);
    console.log(`run ${i}: worker ${marks.worker.toFixed(1)}, page answered ${marks.response.toFixed(1)}, page read ${marks.domInteractive.toFixed(1)}, init ${marks.init.toFixed(1)}, `
      + `start ${marks.start.toFixed(1)}, first frame ${marks.first.toFixed(1)} ms`);
    console.log('   ' + marks.res.map((r) => `${r.name}[${r.kind}] ${r.start.toFixed(1)}-${r.end.toFixed(1)}`).join(', '));
    if (log.length) console.log('   ' + log.join('\n   '));
    if (!offline) await page.browserContext().close();
  }
} finally {
  await browser.close();
  server.close();
}
