// How soon the browser build can be played, as ratios to a blank page served
// next to it and measured in the same run, interleaved, in four
// configurations (desktop and phone, each at 1x and 4x CPU slowdown), each
// page in a fresh browser profile with the HTTP cache off:
//   - first frame: from navigation to the animation frame that shows the
//     first picture (the blank page's first animation frame, in which it
//     fills its canvas; the game's first one after it drew its start screen,
//     which it draws outside an animation frame);
//   - Start takes a tap: the moment the tap on Single player that the game
//     took was made (tapped as soon as the button shows);
//   - first card: the moment the tutorial's first card showed (a first
//     visit opens the tutorial's match);
//   - playable: Single player tapped, the first card shown and laid into
//     the timeline: the moment that placement was accepted (the release's
//     handler, which runs the game's frame, has returned). Every tap goes
//     in the moment its node shows, in the frame the step before it ended,
//     again if the screen came to rest without taking it, as a player who
//     knows the game would make it; its release a frame after its press.
// The blank page is playable at its first frame. After the runs, the CPU
// time the game's page uses over five seconds on the tutorial's next step,
// which waits for the player.
// Medians; nothing here is a test: the figures depend on the machine, and
// only their ratios to the blank page mean much on a shared one.
//   node tools/web/playable.mjs [RUNS] [ONLY]   (RUNS 7 after one warm-up; ONLY picks
//                                               the configurations whose name holds it)
// PLAYABLE_BEFORE=DIR also measures the bundle in DIR (another build, say the
// one before a change) in the same run, interleaved with the two pages, and
// reports it as "before".
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { BUNDLE, DEVICES, launchBrowser, serve } from '../../tests/web/harness.mjs';
import { PLAYER } from './flow.mjs';

const runs = Number(process.argv[2] || 7);
const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const fmt = (v) => v.toFixed(1);


const BLANK = `<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Blank</title><style>html, body { margin: 0; height: 100%; background: #202020; } canvas { display: block; }</style>
</head><body><canvas id="c"></canvas><script>
const c = document.getElementById('c');
c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
c.style.width = innerWidth + 'px'; c.style.height = innerHeight + 'px';
requestAnimationFrame(() => {
  const g = c.getContext('2d');
  g.fillStyle = '#2a4d69'; g.fillRect(0, 0, c.width, c.height);
  window.firstFrameAt = performance.now();
});
</script></body></html>`;

const ALL_CONFIGS = [
  { name: 'desktop 1x', device: 'desktop', throttle: 1 },
  { name: 'desktop 4x', device: 'desktop', throttle: 4 },
  { name: 'phone 1x', device: 'phone', throttle: 1 },
  { name: 'phone 4x', device: 'phone', throttle: 4 },
];
const CONFIGS = ALL_CONFIGS.filter((c) => c.name.includes(process.argv[3] || ''));

// The bundle and the blank page side by side, served from one folder.
const dir = mkdtempSync(join(tmpdir(), 'halcyra-playable-'));
cpSync(BUNDLE, dir, { recursive: true });
// The control page must not be taken over by the game's service worker:
// every page opens in a fresh profile, so none is installed.
writeFileSync(join(dir, 'blank.html'), BLANK);
const BEFORE = process.env.PLAYABLE_BEFORE || '';
if (BEFORE) cpSync(BEFORE, join(dir, 'before'), { recursive: true });
const GAMES = BEFORE ? ['game', 'before'] : ['game'];
const server = await serve(dir, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launchBrowser();

async function openPage(config) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: DEVICES[config.device], userAgent: await browser.userAgent() });
  if (config.throttle > 1) await page.emulateCPUThrottling(config.throttle);
  await page.setCacheEnabled(false);
  return { context, page };
}

async function blankRun(config) {
  const { context, page } = await openPage(config);
  await page.goto(`${origin}/blank.html`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.firstFrameAt > 0, { timeout: 20000 });
  const first = await page.evaluate(() => window.firstFrameAt);
  await context.close();
  return first;
}

async function gameRun(config, path = '/') {
  const { context, page } = await openPage(config);
  await page.evaluateOnNewDocument(PLAYER);
  await page.goto(`${origin}${path}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.played, { timeout: 40000 });
  const steps = await page.evaluate(() => window.played);
  if (typeof steps === 'string') throw new Error(steps);
  const first = await page.evaluate(() => window.firstShownAt);
  return { context, page, first, start: steps[0].tappedAt, card: steps[1].tappedAt, playable: steps[1].doneAt };
}

// CPU time of the page's main thread over five seconds on a screen at rest.
async function idleCpu(page) {
  await page.waitForFunction(() => Module._hw_is_resting(), { timeout: 20000 });
  // The collections a fresh page runs after its start have ended by then.
  await new Promise((r) => setTimeout(r, 3000));
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const task = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const a = await task();
  const framesBefore = await page.evaluate(() => Module.hw.frames);
  await new Promise((r) => setTimeout(r, 5000));
  const cpu = (await task() - a) * 1000;
  return { cpu, frames: await page.evaluate(() => Module.hw.frames) - framesBefore };
}

const empty = () => ({ first: [], start: [], card: [], playable: [] });
const results = Object.fromEntries(CONFIGS.map((c) => [c.name, { blank: [], game: empty(), before: empty() }]));
let idle = null;
try {
  for (let run = -1; run < runs; run++) {
    for (const config of CONFIGS) {
      // The pages in turn, the order turned round every run.
      const order = run % 2 === 0 ? ['blank', ...GAMES] : [...GAMES].reverse().concat(['blank']);
      for (const which of order) {
        if (which === 'blank') {
          const t = await blankRun(config);
          if (run >= 0) results[config.name].blank.push(t);
          continue;
        }
        const r = await gameRun(config, which === 'before' ? '/before/' : '/');
        if (run >= 0) for (const k of ['first', 'start', 'card', 'playable']) results[config.name][which][k].push(r[k]);
        if (which === 'game' && run === runs - 1 && config === CONFIGS[CONFIGS.length - 1]) idle = await idleCpu(r.page);
        await r.context.close();
      }
    }
  }
} finally {
  await browser.close();
  server.close();
  rmSync(dir, { recursive: true, force: true });
}

console.log(`medians of ${runs} interleaved runs (ms from navigation), ratios to the blank page's first frame:`);
for (const config of CONFIGS) {
  const blank = median(results[config.name].blank);
  for (const which of GAMES) {
    const r = results[config.name][which];
    const ratio = (k) => `${fmt(median(r[k]))} (${(median(r[k]) / blank).toFixed(2)}x)`;
    const name = which === 'game' ? config.name : `  ${which}`;
    console.log(`  ${name.padEnd(10)}  blank ${fmt(blank)}  first frame ${ratio('first')}  Start takes a tap ${ratio('start')}`
      + `  first card ${ratio('card')}  playable ${ratio('playable')}`);
  }
}
if (idle !== null) console.log(`  idle CPU of the tutorial waiting for the player (${CONFIGS[CONFIGS.length - 1].name}): ${fmt(idle.cpu)} ms in 5 s, ${idle.frames} frames`);
