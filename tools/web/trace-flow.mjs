// Where the first visit's flow (tools/web/flow.mjs) spends the page's main
// thread: one run in a fresh profile with the HTTP cache off, traced, then
// every task longer than a threshold with what took its time (self time by
// event name), and the flow's moments, all in ms from navigation.
// Not a test: the figures depend on the machine.
//   node tools/web/trace-flow.mjs [phone|desktop] [CPU_SLOWDOWN] [MIN_TASK_MS] [TRACE_FILE]
import { writeFileSync } from 'node:fs';
import { BUNDLE, DEVICES, launchBrowser, serveBundle } from '../../tests/web/harness.mjs';
import { PLAYER } from './flow.mjs';

const [device = 'phone', throttleArg = '4', minArg = '3', traceFile = ''] = process.argv.slice(2);
const throttle = Number(throttleArg), minTask = Number(minArg);
const server = await serveBundle(BUNDLE);
const browser = await launchBrowser();
const url = `http://127.0.0.1:${server.address().port}/`;
let trace;
let marks;
try {
  // A first run warms the browser up (its audio service starts at the first
  // sound output it is asked for), as playable.mjs's warm-up run does.
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(PLAYER);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.played, { timeout: 40000 });
    await context.close();
  }
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: DEVICES[device], userAgent: await browser.userAgent() });
  if (throttle > 1) await page.emulateCPUThrottling(throttle);
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(PLAYER);
  await page.tracing.start({
    categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm', 'v8.execute',
      'blink', 'blink.user_timing', 'loading', 'cc', 'toplevel', 'disabled-by-default-v8.compile'],
  });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.played, { timeout: 40000 });
  await new Promise((r) => setTimeout(r, 500));
  trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString("utf8"));
  marks = await page.evaluate(() => ({ played: window.played, first: window.firstShownAt, origin: performance.timeOrigin }));
  await context.close();
} finally {
  await browser.close();
  server.close();
}
if (traceFile) writeFileSync(traceFile, JSON.stringify(trace));
if (typeof marks.played === 'string') throw new Error(marks.played);

const events = trace.traceEvents || trace;
// The renderer's main thread: the one with the page's navigationStart.
const nav = events.find((e) => e.name === 'navigationStart' && e.args && e.args.data && e.args.data.isLoadingMainFrame)
  || events.find((e) => e.name === 'navigationStart');
const main = events.filter((e) => e.pid === nav.pid && e.tid === nav.tid);
const t0 = nav.ts;
const ms = (ts) => (ts - t0) / 1000;
const complete = main.filter((e) => e.ph === 'X' && e.dur !== undefined);
// B/E pairs as complete events too.
const open = [];
for (const e of main) {
  if (e.ph === 'B') open.push(e);
  else if (e.ph === 'E') {
    const b = open.pop();
    if (b) complete.push({ ...b, ph: 'X', dur: e.ts - b.ts });
  }
}
complete.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
const tasks = complete.filter((e) => e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask');
// Self time of each event name inside a task: its time less its children's.
function selfTimes(task) {
  const inside = complete.filter((e) => e !== task && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur
    && e.name !== 'ThreadControllerImpl::RunTask' && e.name !== 'RunTask');
  const self = new Map();
  const stack = [];
  for (const e of inside) {
    while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= e.ts) stack.pop();
    if (stack.length) {
      const parent = stack[stack.length - 1];
      self.set(parent.name, (self.get(parent.name) || 0) - e.dur);
    }
    self.set(e.name, (self.get(e.name) || 0) + e.dur);
    stack.push(e);
  }
  return [...self.entries()].filter(([, d]) => d > 300).sort((a, b) => b[1] - a[1]);
}
const steps = marks.played;
console.log(`${device} ${throttle}x: first frame ${marks.first.toFixed(1)}, Start tapped ${steps[0].tappedAt.toFixed(1)}, `
  + `Game at ${steps[0].doneAt.toFixed(1)}, card tapped ${steps[1].tappedAt.toFixed(1)}, playable ${steps[1].doneAt.toFixed(1)} ms`);
const end = steps[1].doneAt + 50;
for (const task of tasks) {
  if (task.dur / 1000 < minTask || ms(task.ts) > end) continue;
  const parts = selfTimes(task).slice(0, 6).map(([n, d]) => `${n} ${(d / 1000).toFixed(1)}`).join(', ');
  console.log(`  ${ms(task.ts).toFixed(1).padStart(7)} +${(task.dur / 1000).toFixed(1).padStart(6)}  ${parts}`);
}
// The main thread's busy time from navigation to the first frame, and from
// the Start tap to playable (tasks that began in each span).
const busy = (from, to) => tasks.filter((t) => ms(t.ts) >= from && ms(t.ts) < to && t.name === 'ThreadControllerImpl::RunTask')
  .reduce((sum, t) => sum + t.dur / 1000, 0);
console.log(`  main thread busy: to the first frame ${busy(-1, marks.first).toFixed(1)} ms, Start tap to playable `
  + `${busy(steps[0].tappedAt - 20, steps[1].doneAt).toFixed(1)} ms`);
// Compilation of the game's code on the main thread, by kind.
const compile = new Map();
for (const e of complete) {
  if (!/wasm|Compile/i.test(e.name) || ms(e.ts) > end) continue;
  compile.set(e.name, (compile.get(e.name) || 0) + e.dur);
}
console.log('  main-thread compile-like events: ' + [...compile.entries()].sort((a, b) => b[1] - a[1]).slice(0, 8)
  .map(([n, d]) => `${n} ${(d / 1000).toFixed(1)}`).join(', '));
