// The browser build in a real Chromium (headless), on an emulated phone
// (390 x 844 at pixel ratio 3, touch) and a desktop (1280 x 800, mouse):
// the start screen draws, the first play starts the tutorial, a whole solo
// match played by taps ends with its record in the browser store, names typed
// through the page's text field reach the players screen and survive a
// reload, the game starts offline from its service worker, the back key and
// the browser's back gesture close an overlay, an unreadable store still
// lets the game start, the final score table shares a picture of the canvas
// (the share sheet, or a download), and the user cards go out as a download
// and come back by a drop or the file chooser; a waiting tutorial and a
// waiting match run no frames.
//
// Run by tools/test.sh after `bash tools/web.sh --build-only`; alone:
//   node --test tests/web/
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { BASE, BUNDLE, DEVICES, Game, ROOT, STORE_KEY, decodeStore, encodeStore, launchBrowser, origin, pictureVariety, serveBundle } from './harness.mjs';

const SINGLE = 'Canvas/Buttons/SinglePlayer';
const MULTI = 'Canvas/Buttons/Multiplayer';
const NEXT = 'Canvas/Next';
const ADD_PLAYER = 'Canvas/Players/AddPlayer';
const PLAYER_OK = 'Canvas/Overlay/Panel/Ok';
const PLAYER_OVERLAY = 'Canvas/Overlay/Panel';
const NAME_FIELD = 'Canvas/Overlay/Panel/Name';
const STEP_INDEX = 'Canvas/TutorialLayer/TutorialOverlay/PanelSteps/Paper/Counter/StepIndex';
const SOLO_SCORE = 'Canvas/ScoreOverlay/Panel/PanelSinglePlayer/CurrentScore';
const SOLO_RECORD = 'Canvas/ScoreOverlay/Panel/PanelSinglePlayer/MaxScore';

// A store whose player has seen the tutorial and plays short matches.
const PLAYED = { 'misc/tutorialdone': 'yes', 'misc/numappstarts': 3, 'misc/version': '1.0.0', 'settings/numrounds': 2 };
// The deck this seed deals lets the solo script place at least one card right.
const SOLO_SEED = 2;

let server = null;
let browser = null;

before(async () => {
  server = await serveBundle();
  browser = await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// Every test gets a browser profile of its own: its own store, its own
// service worker registration.
async function withGame(options, body) {
  const context = await browser.createBrowserContext();
  try {
    const game = await Game.open(context, options);
    await body(game, context);
    assert.deepEqual(game.errors, [], 'the page threw');
  } finally {
    await context.close();
  }
}

for (const device of Object.keys(DEVICES)) {
  describe(`on a ${device}`, () => {
    test('the start screen draws at the device pixel ratio (at most 2) and its buttons can be tapped', async () => {
      await withGame({ device }, async (game) => {
        assert.equal(await game.scene(), 'Start');
        const size = await game.page.evaluate(() => {
          const c = document.getElementById('game');
          return { w: c.width, h: c.height, css: c.getBoundingClientRect().width, dpr: devicePixelRatio };
        });
        // A 3x phone's canvas has 2 pixels per CSS pixel: far less to fill, text still crisp.
        assert.equal(size.w, Math.round(size.css * Math.min(size.dpr, 2)), 'backing store at the pixel ratio, at most 2');
        const view = DEVICES[device];
        assert.ok(Math.abs(size.h / size.w - view.height / view.width) < 0.01, 'the canvas has the window\'s shape');
        const variety = await game.canvasVariety();
        assert.ok(variety.colours >= 8 && variety.other > 0.05, `not blank: ${JSON.stringify(variety)}`);
        for (const path of [SINGLE, MULTI]) assert.equal((await game.find(path)).status, 'found', path);
        assert.equal(await game.text(SINGLE), 'Single player');
      });
    });

    test('a tap on Single player on a fresh store starts the tutorial', async () => {
      await withGame({ device }, async (game) => {
        await game.tap(SINGLE);
        assert.equal(await game.scene(), 'Game');
        assert.equal(await game.text(STEP_INDEX), '1/9');
        assert.equal((await game.find(STEP_INDEX)).status === 'missing', false);
      });
    });

    test('a whole solo match played by taps ends with its record in the browser store', async () => {
      const script = readFileSync(join(ROOT, 'tests', 'scripts', 'solo_match.txt'), 'utf8');
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.page.evaluate((seed) => Module._hw_seed_random(seed), SOLO_SEED);
        // The script's shot marks the final score table: read it there.
        const [beforeScore, rest] = script.split(/^shot @score$/m);
        await game.play(beforeScore);
        const score = Number(await game.text(SOLO_SCORE));
        const record = await game.text(SOLO_RECORD);
        assert.ok(score >= 1, `the seeded deck gives a score (got ${score}); pick another SOLO_SEED`);
        // The first score beats no score: a new high score, shown with the best before it.
        assert.equal(await game.text('Canvas/ScoreOverlay/Panel/PanelSinglePlayer/CurrentTitle'), 'New high score!');
        assert.equal(record, '0');
        await game.play(rest);
        assert.equal((await game.store())['hiscores/solostandard'], score);
        // The first touch opened the sound output; the match's sounds went through the worklet.
        const sound = await game.page.evaluate(() => Module.hw.audioBlocks);
        assert.ok(sound > 0, 'the mixer fed the sound worklet');
        // Stored for good: a new visit shows the same record.
        await game.reload();
        assert.equal((await game.store())['hiscores/solostandard'], score);
      });
    });

    test('names typed through the page text field, Latin and Chinese, reach the players screen and survive a reload', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.tap(MULTI);
        assert.equal(await game.scene(), 'Players');
        for (const name of ['Zoë Ångström', '王小明']) {
          await game.tap(ADD_PLAYER);
          const field = await game.page.evaluate(() => {
            const i = document.getElementById('text-input');
            const r = i.getBoundingClientRect();
            return { focused: document.activeElement === i, w: r.width, h: r.height, label: i.getAttribute('aria-label') };
          });
          assert.ok(field.focused && field.w > 0 && field.h > 0, 'the HTML input is over the field and focused');
          assert.equal(field.label, 'Type a name', 'a screen reader names the field after its hint');
          if (name === '王小明') {
            // Through an input method: the composition shows in the field, not yet in the value.
            const composing = await game.compose('wang', '王', NAME_FIELD);
            assert.ok(composing.some((t) => t.includes('wang')), `composition shown: ${composing}`);
            assert.equal(await game.text(NAME_FIELD), '王');
            await game.type('小明');
          } else {
            await game.type(name);
          }
          assert.equal(await game.text(NAME_FIELD), name);
          await game.tap(PLAYER_OK);
        }
        const stored = await game.store();
        const names = Object.keys(stored).filter((k) => /^players\/\d+\/name$/.test(k)).sort().map((k) => stored[k]);
        assert.deepEqual(names, ['Zoë Ångström', '王小明']);
        const shown = async () => (await game.textsUnder('Canvas/Players'));
        const before = await shown();
        for (const name of ['Zoë Ångström', '王小明']) assert.ok(before.some((t) => t.includes(name)), `${name} in ${before}`);
        await game.reload();
        await game.tap(MULTI);
        assert.deepEqual(await shown(), before);
      });
    });

    test('the back key closes an overlay, and so does the browser back gesture', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.tap(MULTI);
        await game.tap(ADD_PLAYER);
        assert.equal((await game.find(PLAYER_OVERLAY)).status, 'found');
        await game.page.evaluate(() => document.getElementById('text-input').blur());
        await game.back();
        assert.notEqual((await game.find(PLAYER_OVERLAY)).status, 'found', 'Escape closed the overlay');
        assert.equal(await game.scene(), 'Players');
        await game.tap(ADD_PLAYER);
        await game.page.evaluate(() => history.back());
        await game.rest();
        assert.notEqual((await game.find(PLAYER_OVERLAY)).status, 'found', 'the back gesture closed the overlay');
        assert.equal(await game.scene(), 'Players', 'and the page stayed');
      });
    });

    test('the page text field stays over the focused field when the window changes size', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.tap(MULTI);
        await game.tap(ADD_PLAYER);
        const offset = async () => {
          const field = await game.find(NAME_FIELD);
          const input = await game.page.evaluate(() => {
            const r = document.getElementById('text-input').getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
          });
          return Math.hypot(field.x - input.x, field.y - input.y);
        };
        const before = await offset();
        assert.ok(before < 2, `over the field at first (${before.toFixed(1)} px away)`);
        // A phone's keyboard takes the lower part of the window; a desktop
        // window is made narrower, so the canvas only moves.
        const { width, height, ...rest } = DEVICES[device];
        await game.page.setViewport(device === 'phone' ? { width, height: 480, ...rest } : { width: 1000, height, ...rest });
        await game.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        await game.rest();
        const after = await offset();
        assert.ok(after < 2, `still over the field (${after.toFixed(1)} px away)`);
      });
    });

    test('typing goes where the game shows its caret, at the end, even after the page field\'s caret moved', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.tap(MULTI);
        await game.tap(ADD_PLAYER);
        await game.type('Anna');
        await game.page.keyboard.press('ArrowLeft');
        await game.page.keyboard.press('ArrowLeft');
        await game.page.evaluate(() => document.getElementById('text-input').setSelectionRange(1, 1));
        await game.rest();
        await game.type('x');
        assert.equal(await game.text(NAME_FIELD), 'Annax');
        await game.page.keyboard.press('Backspace');
        await game.rest();
        assert.equal(await game.text(NAME_FIELD), 'Anna');
      });
    });
  });
}

describe('every window shape', () => {
  // The colours of the pixels along the canvas's four edges, in its backing store.
  const edgeColours = (game) => game.page.evaluate(() => {
    const c = document.getElementById('game');
    const g = c.getContext('2d');
    const seen = new Set();
    const take = (x, y, w, h) => {
      const d = g.getImageData(x, y, w, h).data;
      for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16 | d[i + 1] << 8 | d[i + 2]).toString(16).padStart(6, '0'));
    };
    take(0, 0, c.width, 1);
    take(0, c.height - 1, c.width, 1);
    take(0, 0, 1, c.height);
    take(c.width - 1, 0, 1, c.height);
    return [...seen];
  });

  test('a 1920 x 1080 desktop shows no bars: the canvas covers the viewport', async () => {
    await withGame({ device: 'desktop' }, async (game) => {
      await game.page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
      await game.rest();
      const r = await game.page.evaluate(() => {
        const c = document.getElementById('game');
        const b = c.getBoundingClientRect();
        return { left: b.left, top: b.top, width: b.width, height: b.height, w: c.width, h: c.height };
      });
      assert.deepEqual(r, { left: 0, top: 0, width: 1920, height: 1080, w: 1920, h: 1080 });
      assert.deepEqual(await game.canvasSize(), { width: 1920, height: 1080 });
      // Every edge pixel is the start screen's own backdrop, none the page's dark bar colour.
      const edges = await edgeColours(game);
      assert.ok(!edges.includes('101014'), `bars at the edges: ${edges}`);
      assert.equal((await game.find(SINGLE)).status, 'found');
    });
  });
});

describe('a phone turned mid-match', () => {
  const CARD_FRONT = 'Canvas/CardOverlay/Card/Flipper/CardFront';
  const CARD_BACK = 'Canvas/CardOverlay/Card/Flipper/CardBack';
  const FIRST_GAP = 'Canvas/TimelineArea/Timeline/Scroll/Viewport/Content/SlotSelector/Selector';
  const MIDDLE = 'Canvas/TimelineArea/Timeline/Scroll/MiddleLine';
  const GAP_SLOT = 'Canvas/TimelineArea/Timeline/Scroll/Viewport/Content/SlotSelector';
  const FIRST_CARD = 'Canvas/TimelineArea/Timeline/Scroll/Viewport/Content/SlotCardLeft';
  // How far the oldest gap sits from the centre line towards the older end,
  // in slot pitches (a gap and a card). The same in every shape while the
  // timeline keeps its place, whether it runs down an upright window or
  // across a turned one: the older end is where the first gap lies from
  // the first card.
  const gapFromLine = (game) => game.page.evaluate((gap, middle, gapSlot, card) => {
    const centre = (p) => {
      const s = Module.hw.newString(p);
      const at = Module._hw_find_node(s) >> 2;
      Module._free(s);
      const r = Array.from(HEAPF32.subarray(at, at + 5));
      return [r[1] + r[3] / 2, r[2] + r[4] / 2];
    };
    const g = centre(gap), m = centre(middle), s = centre(gapSlot), c = centre(card);
    const older = [s[0] - c[0], s[1] - c[1]];
    const half = Math.hypot(older[0], older[1]);
    return ((g[0] - m[0]) * older[0] + (g[1] - m[1]) * older[1]) / half / (2 * half);
  }, FIRST_GAP, MIDDLE, GAP_SLOT, FIRST_CARD);

  // The timeline runs across: the first gap lies left of the first card, not above it.
  const runsAcross = (game) => game.page.evaluate((gapSlot, card) => {
    const rect = (p) => {
      const s = Module.hw.newString(p);
      const at = Module._hw_find_node(s) >> 2;
      Module._free(s);
      return Array.from(HEAPF32.subarray(at, at + 5));
    };
    const s = rect(gapSlot), c = rect(card);
    return Math.abs((s[1] + s[3] / 2) - (c[1] + c[3] / 2)) > Math.abs((s[2] + s[4] / 2) - (c[2] + c[4] / 2));
  }, GAP_SLOT, FIRST_CARD);

  test('keeps the match, its turn and the timeline where it was, and plays on', async () => {
    await withGame({ device: 'phone', store: { ...PLAYED, 'settings/numrounds': 8 } }, async (game) => {
      await game.page.evaluate((seed) => Module._hw_seed_random(seed), SOLO_SEED);
      await game.tap(SINGLE);
      await game.tap(NEXT);
      await game.tap(CARD_FRONT);
      for (let turn = 0; turn < 3; turn++) {
        await game.tap(CARD_FRONT);
        await game.tap(FIRST_GAP);
        await game.tap(CARD_BACK);
      }
      // The fourth card minimised: the player chooses among the gaps.
      await game.tap(CARD_FRONT);
      const before = { round: await game.text('Canvas/CardOverlay/Card/Flipper/CardFront/Round'), gap: await gapFromLine(game) };
      assert.match(before.round, /4/);
      for (const view of [{ width: 844, height: 390 }, { width: 390, height: 844 }]) {
        await game.page.setViewport({ ...view, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
        await game.rest();
        assert.equal(await game.scene(), 'Game', `${view.width}x${view.height}`);
        const size = await game.canvasSize();
        assert.equal(Math.round(Math.min(size.width, size.height)), 1080);
        assert.ok(Math.abs((await gapFromLine(game)) - before.gap) < 0.1,
          `the timeline moved: ${before.gap} slots from the line, then ${await gapFromLine(game)}`);
        assert.equal((await game.find(FIRST_GAP)).status, 'found');
        assert.equal(await runsAcross(game), view.width > view.height, `${view.width}x${view.height}: the timeline's direction`);
        assert.equal(await game.text('Canvas/CardOverlay/Card/Flipper/CardFront/Round'), before.round, 'the same turn');
      }
      // The same turn goes on: the gap takes the card.
      await game.tap(FIRST_GAP);
      assert.equal((await game.find(CARD_BACK)).status, 'found');
    });
  });
});

describe('two tabs on one store', () => {
  // Another tab of the game writes the store while this one shows a screen
  // (the other tab is a page of the same origin that writes the stored value
  // as the game there would): the screen shows the other tab's change once
  // the browser tells of it, and this tab's next change is made to what the
  // store holds then.
  const rosterOf = (store) => {
    const names = [];
    while (store && `players/${names.length}/name` in store) names.push(store[`players/${names.length}/name`]);
    return names;
  };
  const cardsOf = (store) => {
    const cards = [];
    while (store && `usercards/${cards.length}/description` in store) cards.push(store[`usercards/${cards.length}/description`]);
    return cards;
  };
  const player = (i, name, color) => ({ [`players/${i}/name`]: name, [`players/${i}/color`]: color });
  const card = (i, text) => ({ [`usercards/${i}/description`]: text, [`usercards/${i}/year`]: 1969,
                               [`usercards/${i}/icon`]: 'book', [`usercards/${i}/subcategory`]: 'Mine',
                               [`usercards/${i}/selected`]: 'yes' });
  const addPlayer = async (g, name) => { await g.tap(ADD_PLAYER); await g.type(name); await g.tap(PLAYER_OK); };
  const scenarios = [
    { name: 'players: each adds one', path: '/?scene=Players', store: { ...PLAYED, ...player(0, 'Ada', '2ECC71') },
      other: (s) => ({ ...s, ...player(1, 'Bea', 'E67E22') }),
      mine: (g) => addPlayer(g, 'Cy'), of: rosterOf, expected: ['Ada', 'Bea', 'Cy'] },
    { name: 'players: the other deletes while this one adds', path: '/?scene=Players',
      store: { ...PLAYED, ...player(0, 'Ana', '2ECC71'), ...player(1, 'Bo', 'E67E22') },
      other: (s) => {
        const next = { ...s, ...player(0, 'Bo', 'E67E22') };
        delete next['players/1/name'];
        delete next['players/1/color'];
        return next;
      },
      mine: (g) => addPlayer(g, 'Cy'), of: rosterOf, expected: ['Bo', 'Cy'] },
    { name: 'cards: each adds one', path: '/?scene=UserCardList',
      store: { ...PLAYED, ...card(0, 'Mine'), 'misc/usercardcount': 1, 'misc/usercardselected': 1 },
      other: (s) => ({ ...s, ...card(1, 'From the other tab'), 'misc/usercardcount': 2, 'misc/usercardselected': 2 }),
      mine: async (g) => {
        await g.tap('Canvas/List/Viewport/Content/AddCard');
        await g.tap('Canvas/Description');
        await g.type('From this tab');
        await g.tap('Canvas/Ok');
      },
      of: cardsOf, expected: ['Mine', 'From the other tab', 'From this tab'] },
  ];
  // Two tabs of the game: the one in front takes taps, whichever it is. (A
  // tab behind another is hidden: it runs no frames, so a tap there waits
  // until it is shown again, as a player would see it.)
  test('two tabs of the game both take taps, each while it is in front', async () => {
    await withGame({ device: 'desktop', store: PLAYED }, async (first, context) => {
      const second = await Game.open(context, { device: 'desktop' });
      const visible = (g) => g.page.evaluate(() => document.visibilityState);
      for (const [front, behind] of [[second, first], [first, second], [second, first]]) {
        await front.page.bringToFront();
        await front.rest();
        assert.equal(await visible(front), 'visible');
        assert.equal(await visible(behind), 'hidden');
        assert.equal(await front.scene(), 'Start');
        await front.tap(SINGLE);
        assert.equal(await front.scene(), 'Categories', 'the tab in front took the tap');
        await front.back();
        assert.equal(await front.scene(), 'Start');
      }
      const framesBehind = () => second.page.evaluate(() => Module.hw.frames);
      const before = await framesBehind();
      await first.page.bringToFront();
      await new Promise((r) => setTimeout(r, 500));
      assert.equal(await framesBehind(), before, 'a hidden tab runs no frames');
      assert.deepEqual(second.errors, [], 'the second tab threw');
    });
  });

  for (const c of scenarios) {
    test(c.name, async () => {
      await withGame({ device: 'desktop', store: c.store, path: c.path }, async (game, context) => {
        const other = await context.newPage();
        await other.goto(origin() + '/manifest.webmanifest');
        const stored = decodeStore(await other.evaluate((k) => localStorage.getItem(k), STORE_KEY));
        await other.evaluate((k, v) => localStorage.setItem(k, v), STORE_KEY, encodeStore(c.other(stored)));
        await other.close();
        await game.page.bringToFront();
        await game.rest();
        // The other tab's change shows here before this tab changes anything.
        const shown = (await game.textsUnder('Canvas')).join(' | ');
        for (const name of c.expected.slice(0, -1)) assert.ok(shown.includes(name), `${name} shown: ${shown}`);
        await c.mine(game);
        assert.deepEqual(c.of(await game.store()), c.expected);
      });
    });
  }
});

describe('offline and the store', () => {
  test('after the first visit the game starts from the service worker with the server stopped', async () => {
    await withGame({ device: 'phone', store: PLAYED }, async (game) => {
      await game.page.evaluate(async () => { await navigator.serviceWorker.ready; });
      // The worker takes the page over once it is active.
      await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      const cached = await game.page.evaluate(async () => {
        const keys = await caches.keys();
        const cache = await caches.open(keys.find((k) => k.startsWith('halcyra-')));
        return (await cache.keys()).map((r) => new URL(r.url).pathname).sort();
      });
      for (const f of ['halcyra.js', 'halcyra.wasm', 'index.html', 'open-sans.woff2', 'manifest.webmanifest']) {
        assert.ok(cached.includes(BASE + f), `${BASE + f} cached`);
      }
      await new Promise((resolve) => server.close(resolve));
      try {
        await game.page.setOfflineMode(true);
        await game.reload();
        assert.equal(await game.scene(), 'Start');
        const variety = await game.canvasVariety();
        assert.ok(variety.other > 0.05, 'drawn offline');
        await game.tap(SINGLE);
        assert.equal(await game.scene(), 'Categories', 'playable offline, with the stored progress');
      } finally {
        await game.page.setOfflineMode(false);
        server = await serveBundle();
      }
    });
  });

  test('a new build replaces the offline copy of the old one', async () => {
    // The next build: the same bundle with another page, so another version.
    const next = mkdtempSync(join(tmpdir(), 'halcyra-next-build-'));
    try {
      cpSync(BUNDLE, next, { recursive: true });
      writeFileSync(join(next, 'index.html'), readFileSync(join(BUNDLE, 'index.html'), 'utf8') + '<!-- next build -->\n');
      execFileSync('node', [join(ROOT, 'tools', 'web', 'finish-bundle.mjs'), next, '--no-icons'], { stdio: 'pipe' });
      await withGame({ device: 'desktop' }, async (game) => {
        await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
        const cachesNow = () => game.page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('halcyra-')));
        const first = await cachesNow();
        assert.equal(first.length, 1);
        await new Promise((resolve) => server.close(resolve));
        server = await serveBundle(next);
        try {
          await game.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
          await game.page.waitForFunction(async (old) => {
            const keys = (await caches.keys()).filter((k) => k.startsWith('halcyra-'));
            return keys.length === 1 && keys[0] !== old;
          }, { timeout: 15000, polling: 100 }, first[0]);
          await game.reload();
          const html = await game.page.content();
          assert.ok(html.includes('next build'), 'the page comes from the new build');
          assert.equal(await game.scene(), 'Start');
        } finally {
          await new Promise((resolve) => server.close(resolve));
          server = await serveBundle();
        }
      });
    } finally {
      rmSync(next, { recursive: true, force: true });
    }
  });

  // One value the game cannot read (an integer of twenty digits) hides
  // nothing else, and the next save keeps it as it was.
  test('one unreadable value reads as its default and is kept; every other value is there', async () => {
    const record = 'I21:hiscores/solostandard20:12345678901234567890\n';
    const raw = encodeStore(PLAYED) + record;
    await withGame({ device: 'desktop', rawStore: raw, path: '/?scene=Players' }, async (game) => {
      assert.equal(await game.scene(), 'Players');
      await game.tap(ADD_PLAYER);
      await game.type('Ada');
      await game.tap(PLAYER_OK);
      const text = await game.page.evaluate((k) => localStorage.getItem(k), STORE_KEY);
      assert.ok(text.includes(record), 'kept as it was found');
      const stored = decodeStore(text.replace(record, ''));
      for (const [key, value] of Object.entries(PLAYED)) {
        if (key !== 'misc/numappstarts') assert.equal(stored[key], value, key);
      }
      assert.equal(stored['players/0/name'], 'Ada');
      assert.ok(game.logs.some((l) => /could not be read; they read as defaults and are kept/.test(l)), 'one log line');
    });
  });

  // A value the game cannot read, or a browser that refuses storage: the game
  // starts on memory with one log line and leaves the stored value alone.
  const unreadable = [
    { name: 'a value that is not a stored form', raw: 'garbage {]' },
    { name: 'a truncated value', raw: encodeStore(PLAYED).slice(0, -7) },
    { name: 'storage the browser refuses', refuse: true },
  ];
  for (const c of unreadable) {
    test(`with ${c.name} the game starts on memory with one log line`, async () => {
      const context = await browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.evaluateOnNewDocument((key, raw, refuse) => {
          if (raw !== null) localStorage.setItem(key, raw);
          if (refuse) {
            Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
          }
        }, STORE_KEY, c.raw ?? null, !!c.refuse);
        const game = new Game(page, 'desktop');
        const logs = game.logs;
        await page.setViewport(DEVICES.desktop);
        await game.load();
        assert.equal(await game.scene(), 'Start');
        const lines = logs.filter((l) => /saved settings/.test(l));
        assert.equal(lines.length, 1, `one log line: ${JSON.stringify(logs)}`);
        assert.ok(logs.some((l) => /not being saved/.test(l)), 'the player is told');
        // The game plays on (the tutorial runs, as for a new player).
        await game.tap(SINGLE);
        assert.equal(await game.scene(), 'Game');
        if (!c.refuse) {
          assert.equal(await page.evaluate((k) => localStorage.getItem(k), STORE_KEY), c.raw,
            'the unreadable value is left as it was');
        }
      } finally {
        await context.close();
      }
    });
  }

  test('every change is stored at once, and a refused write is retried until it goes through', async () => {
    await withGame({ device: 'desktop', store: PLAYED }, async (game) => {
      // Refuse writes for a while: the game keeps playing on memory.
      await game.page.evaluate(() => {
        const real = Storage.prototype.setItem;
        window.__refuse = true;
        Storage.prototype.setItem = function (k, v) {
          if (window.__refuse) throw new DOMException('full', 'QuotaExceededError');
          return real.call(this, k, v);
        };
      });
      await game.tap(MULTI);
      await game.tap(ADD_PLAYER);
      await game.type('Ada');
      await game.tap(PLAYER_OK);
      assert.equal(Object.values(await game.store()).includes('Ada'), false, 'refused');
      await game.page.evaluate(() => { window.__refuse = false; });
      // Retried about once a second while it fails, idle screen or not.
      await game.page.waitForFunction((k) => (localStorage.getItem(k) || '').includes('Ada'), { timeout: 5000 }, STORE_KEY);
      assert.equal((await game.store())['players/0/name'], 'Ada');
    });
  });
});

// The frames the page runs in five seconds left alone, once the screen is at rest.
async function framesLeftAlone(game) {
  await game.rest();
  const before = await game.page.evaluate(() => Module.hw.frames);
  await new Promise((resolve) => setTimeout(resolve, 5000));
  return (await game.page.evaluate(() => Module.hw.frames)) - before;
}

describe('frames at rest', () => {
  test('a tutorial step waiting for the player and a match waiting for a placement run no frame in five seconds', async () => {
    // Two pages side by side, so the two waits overlap.
    await Promise.all([
      withGame({ device: 'phone' }, async (game) => {
        await game.tap(SINGLE);
        assert.equal(await game.text(STEP_INDEX), '1/9');
        assert.equal(await framesLeftAlone(game), 0, 'frames while the tutorial waits');
      }),
      withGame({ device: 'phone', store: PLAYED }, async (game) => {
        // The initial card laid, the next one looked at: the timeline waits for its gap.
        const script = readFileSync(join(ROOT, 'tests', 'scripts', 'solo_match.txt'), 'utf8');
        await game.play(script.split('\n').filter((line) => line.startsWith('tap')).slice(0, 4).join('\n'));
        assert.equal(await game.scene(), 'Game');
        assert.equal(await framesLeftAlone(game), 0, 'frames while the match waits');
      }),
    ]);
  });
});

describe('the engine script player in the page', () => {
  test('plays the gallery walk that the window build and the test driver play', async () => {
    const script = readFileSync(join(ROOT, 'tests', 'scripts', 'gallery_walk.txt'), 'utf8');
    // The walk taps the gallery's first sections before it scrolls: an upright window shows them.
    await withGame({ device: 'phone', path: '/?scene=Gallery' }, async (game) => {
      assert.equal(await game.scene(), 'Gallery');
      const failure = await game.page.evaluate((s) => {
        const p = Module.hw.newString(s);
        const out = UTF8ToString(Module._hw_play_script(p));
        Module._free(p);
        return out;
      }, script);
      assert.equal(failure, '');
      assert.equal(await game.text('Canvas/Scroll/Viewport/Content/Inputs/Name'), 'Año 中文');
    });
  });
});

describe('the about screen', () => {
  test('credits the runtime libraries compiled into the page, with their licence texts', async () => {
    await withGame({ device: 'phone', store: PLAYED, path: '/?scene=About' }, async (game) => {
      const list = 'Canvas/List/Viewport/Content';
      const entries = [];
      for (let i = 0; (await game.find(`${list}/Entry${i}`)).status !== 'missing'; i++) {
        entries.push(await game.text(`${list}/Entry${i}/Label`));
      }
      assert.ok(entries.some((t) => t.startsWith('· Emscripten runtime')), entries.join('\n'));
      const musl = entries.findIndex((t) => t.startsWith('· musl C library'));
      assert.ok(musl >= 0, entries.join('\n'));
      await game.tap(`${list}/Entry${musl}`);
      const details = (await game.textsUnder('Canvas/Details')).join('\n');
      assert.match(details, /Rich Felker/);
      assert.match(details, /Permission is hereby granted, free of charge/);
    });
  });

  // The long licence texts are a file beside the page, fetched for the first
  // details panel that shows one; without it the panel names their address.
  test('a font\'s licence details show the fetched Apache License with the font\'s copyright line', async () => {
    for (const blocked of [false, true]) {
      const context = await browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.setRequestInterception(true);
        page.on('request', (r) => (blocked && /licences\.txt$/.test(r.url()) ? r.abort() : r.continue()));
        // (Blocked, with no service worker to fetch it past the page.)
        if (blocked) await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
        const game = new Game(page, 'phone');
        await page.evaluateOnNewDocument((key, value) => localStorage.setItem(key, value), STORE_KEY, encodeStore(PLAYED));
        await game.load('/?scene=About');
        const list = 'Canvas/List/Viewport/Content';
        let font = -1;
        for (let i = 0; font < 0 && (await game.find(`${list}/Entry${i}`)).status !== 'missing'; i++) {
          if ((await game.text(`${list}/Entry${i}/Label`)).startsWith('· Open Sans')) font = i;
        }
        assert.ok(font >= 0, 'the Open Sans entry');
        await game.tap(`${list}/Entry${font}`);
        const details = (await game.textsUnder('Canvas/Details')).join('\n');
        assert.doesNotMatch(details, /\{licence\//, 'no stand-in is shown');
        if (blocked) {
          assert.match(details, /https:\/\/www\.apache\.org\/licenses\/LICENSE-2\.0/, details.slice(0, 300));
        } else {
          assert.match(details, /Apache License/);
          assert.match(details, /TERMS AND CONDITIONS FOR USE/);
          assert.match(details, /Digitized data copyright \(c\) 2010-2011, Google Corporation/, 'the appendix carries the font\'s copyright line');
          assert.doesNotMatch(details, /\[yyyy\]/);
        }
        assert.deepEqual(game.errors, [], 'the page threw');
      } finally {
        await context.close();
      }
    }
  });
});

describe('Japanese', () => {
  test('a Japanese game says so to the canvas, so its Han characters take Japanese shapes', async () => {
    for (const [code, lang] of [['ja', 'ja'], ['zhHans', 'zh-Hans'], ['de', 'zh-Hans']]) {
      await withGame({ device: 'phone', store: { ...PLAYED, 'settings/language': code } }, async (game) => {
        await game.find(SINGLE);
        const shown = await game.page.evaluate(() => document.getElementById('game').lang);
        assert.equal(shown, lang, code);
      });
    }
  });
});

// ---- The languages not built into the code ----

const SETTINGS = 'Canvas/Settings';
const texts = async (game) => (await game.textsUnder('Canvas')).join(' | ');
const fetchedPacks = (game) => game.page.evaluate(() => performance.getEntriesByType('resource')
  .map((e) => new URL(e.name).pathname.split('/').pop()).filter((n) => /^texts-/.test(n)));

describe('languages fetched beside the code', () => {
  test('the stored language, else the browser\'s, shows from the first screen; English fetches nothing', async () => {
    const cases = [
      { store: { ...PLAYED, 'settings/language': 'ja' }, languages: ['en-US'], pack: 'texts-ja.txt', shows: '設定' },
      { store: PLAYED, languages: ['de-DE', 'en'], pack: 'texts-de.txt', shows: 'Einstellungen' },
      { store: PLAYED, languages: ['en-GB'], pack: null, shows: 'Settings' },
    ];
    for (const c of cases) {
      await withGame({ device: 'phone', store: c.store, languages: c.languages }, async (game) => {
        await game.tap(SETTINGS);
        const shown = await texts(game);
        assert.ok(shown.includes(c.shows), `${c.pack}: ${shown}`);
        assert.deepEqual(await fetchedPacks(game), c.pack ? [c.pack] : [], 'one pack, fetched once');
      });
    }
  });

  test('an installed game switches to a language it never showed with the network gone', async () => {
    await withGame({ device: 'phone', store: PLAYED }, async (game) => {
      await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      const cached = await game.page.evaluate(async () => {
        const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('halcyra-')));
        return (await cache.keys()).map((r) => new URL(r.url).pathname.split('/').pop()).filter((n) => /^texts-/.test(n));
      });
      const packs = readdirSync(BUNDLE).filter((n) => /^texts-.+\.txt$/.test(n));
      assert.ok(packs.length >= 7, `every language but English has a pack: ${packs}`);
      assert.deepEqual(cached.sort(), packs.sort(), 'the worker keeps every pack');
      await new Promise((resolve) => server.close(resolve));
      try {
        await game.page.setOfflineMode(true);
        await game.tap(SETTINGS);
        await game.tap('Canvas/Languages/Language_ja');
        await game.rest();
        assert.match(await texts(game), /設定/, 'the settings screen in Japanese');
        await game.back();
        await game.tap(SINGLE);
        assert.equal(await game.scene(), 'Categories');
        const categories = await texts(game);
        assert.ok(categories.includes('芸術') && categories.includes('スポーツ'), `the catalogue in Japanese: ${categories}`);
        assert.deepEqual(game.errors, []);
      } finally {
        await game.page.setOfflineMode(false);
        server = await serveBundle();
      }
    });
  });

  test('a language whose texts cannot be had shows English, says so, and plays', async () => {
    // A first visit (no worker in the way) with the French pack unreachable.
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setRequestInterception(true);
      page.on('request', (r) => (/texts-fr\.txt$/.test(r.url()) ? r.abort() : r.continue()));
      const game = new Game(page, 'phone');
      await page.evaluateOnNewDocument((key, value) => localStorage.setItem(key, value), STORE_KEY,
        encodeStore({ ...PLAYED, 'settings/language': 'fr' }));
      await page.goto(origin() + BASE, { waitUntil: 'load' });
      await page.waitForFunction(() => window.Module && Module.hw && Module.hw.frames > 0, { timeout: 20000 });
      await toastSaid(game, 'Français could not be loaded. Showing English for now');
      await game.rest();
      const shown = await texts(game);
      assert.ok(shown.includes('Single player'), `the start screen in English: ${shown}`);
      await game.tap(SINGLE);
      assert.equal(await game.scene(), 'Categories');
      const categories = await texts(game);
      assert.ok(categories.includes('Art') && categories.includes('Sport'), `English categories, none empty: ${categories}`);
      assert.deepEqual(game.errors, [], 'the page threw');
    } finally {
      await context.close();
    }
  });
});

// ---- Files for the player ----

const SHARE = 'Canvas/ScoreOverlay/Panel/Share';
const EXPORT = 'Canvas/Export';
const CHOOSE_FILE = 'Canvas/ChooseFile';
const CARD_LIST = 'Canvas/List';

// Plays the solo script up to its final score table.
async function playToScoreTable(game) {
  const script = readFileSync(join(ROOT, 'tests', 'scripts', 'solo_match.txt'), 'utf8');
  await game.page.evaluate((seed) => Module._hw_seed_random(seed), SOLO_SEED);
  await game.play(script.split(/^shot @score$/m)[0]);
  assert.equal((await game.find(SHARE)).status, 'found', 'the score table offers to share');
}

function assertCanvasPicture(picture) {
  assert.equal(picture.width, picture.canvasWidth, 'the canvas\'s width');
  assert.equal(picture.height, picture.canvasHeight, 'the canvas\'s height');
  assert.ok(picture.colours >= 8 && picture.other > 0.05, `not blank: ${JSON.stringify(picture)}`);
}

// Downloads of the context land in a folder of their own, while the
// session that asked for it stays open.
async function withDownloads(context, body) {
  const dir = mkdtempSync(join(tmpdir(), 'halcyra-downloads-'));
  const cdp = await browser.target().createCDPSession();
  try {
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir, browserContextId: context.id });
    await body(dir);
  } finally {
    await cdp.detach();
    rmSync(dir, { recursive: true, force: true });
  }
}

async function downloaded(dir, pattern, timeout = 10000) {
  const start = Date.now();
  for (;;) {
    const done = readdirSync(dir).filter((f) => pattern.test(f) && !f.endsWith('.crdownload'));
    if (done.length) return done;
    if (Date.now() - start > timeout) throw new Error(`no download like ${pattern} in ${readdirSync(dir)}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A tap that does not wait for the game to come to rest: a short toast
// would be gone by then.
async function press(game, path) {
  const n = await game.find(path);
  if (n.status !== 'found') throw new Error(`cannot tap "${path}": ${n.status}`);
  await game.tapAt(n.x, n.y);
}

// The toast shows `text` over the scene (not only in the log).
async function toastSaid(game, text) {
  const start = Date.now();
  for (;;) {
    const shown = await game.textsUnder('Toast');
    if (shown.includes(text)) return;
    if (Date.now() - start > 5000) throw new Error(`no toast "${text}": shown ${JSON.stringify(shown)}, logged ${JSON.stringify(game.logs.filter((l) => l.startsWith('Toast')))}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// No Web Share API (most desktop browsers), and a clipboard that records.
function withoutWebShare() {
  delete Navigator.prototype.share;
  delete Navigator.prototype.canShare;
  Object.defineProperty(navigator, 'clipboard', {
    value: { writeText: (t) => { window.__clipboard = t; return Promise.resolve(); } },
  });
}

describe('files for the player', () => {
  test('sharing the final score table hands a PNG of the canvas and the result to the share sheet', async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(() => {
        window.__shared = [];
        navigator.canShare = (data) => !!(data && data.files && data.files.length);
        navigator.share = async (data) => {
          const f = data.files[0];
          const bytes = new Uint8Array(await f.arrayBuffer());
          let binary = '';
          for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          window.__shared.push({ name: f.name, type: f.type, text: data.text, title: data.title, png: btoa(binary) });
        };
      });
      const game = new Game(page, 'phone');
      await page.emulate({ viewport: DEVICES.phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
      await page.evaluateOnNewDocument((key, value) => {
        if (!sessionStorage.getItem('seeded')) { localStorage.setItem(key, value); sessionStorage.setItem('seeded', '1'); }
      }, STORE_KEY, encodeStore(PLAYED));
      await game.load();
      await playToScoreTable(game);
      const score = Number(await game.text(SOLO_SCORE));
      await press(game, SHARE);
      await page.waitForFunction(() => window.__shared.length > 0, { timeout: 5000 });
      const shared = await page.evaluate(() => window.__shared);
      assert.equal(shared.length, 1, 'one picture per press');
      assert.match(shared[0].name, /^Halcyra-\d{4}-\d{2}-\d{2}\.png$/, 'named after the game and the day');
      assert.equal(shared[0].type, 'image/png');
      assert.equal(shared[0].title, 'Halcyra');
      assert.ok(shared[0].text.includes(`${score} point`), `the result in the text: ${shared[0].text}`);
      assert.ok(shared[0].text.includes(origin() + BASE) && !shared[0].text.includes('play.google'),
        `the text links to the page the game was loaded from: ${shared[0].text}`);
      assertCanvasPicture(await pictureVariety(page, shared[0].png));
      await toastSaid(game, 'Picture shared');
      assert.ok(!game.logs.some((l) => /draws no pixels/.test(l)), 'the browser captures its canvas');
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });

  test('without Web Share the picture is downloaded and the result text goes to the clipboard', async () => {
    await withGame({ device: 'desktop', store: PLAYED }, async (game, context) => {
      await withDownloads(context, async (dir) => {
        await game.page.evaluate(withoutWebShare);
        await playToScoreTable(game);
        await press(game, SHARE);
        const [file] = await downloaded(dir, /^Halcyra-\d{4}-\d{2}-\d{2}.*\.png$/);
        await toastSaid(game, 'Picture downloaded, share text copied');
        const clip = await game.page.evaluate(() => window.__clipboard);
        assert.match(clip, /solo match/);
        assertCanvasPicture(await pictureVariety(game.page, readFileSync(join(dir, file)).toString('base64')));
      });
    });
  });

  // Three cards, with what the deck file must escape.
  const CARDS = {
    'usercards/0/description': 'Ada writes a program', 'usercards/0/year': 1843, 'usercards/0/icon': 'adn',
    'usercards/0/subcategory': 'Science', 'usercards/0/selected': 'yes',
    'usercards/1/description': '长城\twith a tab', 'usercards/1/year': 1500, 'usercards/1/icon': 'adn',
    'usercards/1/subcategory': 'Bâtiments', 'usercards/1/selected': 'no',
    'usercards/2/description': 'Two\nlines', 'usercards/2/year': 2001, 'usercards/2/icon': 'adn',
    'usercards/2/subcategory': '', 'usercards/2/selected': 'yes',
  };
  const cardsOf = (store) => Object.fromEntries(Object.entries(store || {}).filter(([k]) => k.startsWith('usercards/')));

  // A file dropped on the page, as the browser hands it over.
  async function drop(game, name, content) {
    await game.page.evaluate((n, c) => {
      const dt = new DataTransfer();
      dt.items.add(new File([c], n, { type: 'text/tab-separated-values' }));
      const canvas = document.getElementById('game');
      const r = canvas.getBoundingClientRect();
      const at = { bubbles: true, cancelable: true, dataTransfer: dt, clientX: r.left + r.width / 2, clientY: r.top + r.height / 2 };
      canvas.dispatchEvent(new DragEvent('dragover', at));
      canvas.dispatchEvent(new DragEvent('drop', at));
    }, name, content);
  }

  async function waitForCards(game, count) {
    await game.page.waitForFunction((k, n) => (localStorage.getItem(k) || '').includes(`usercards/${n - 1}/selected`),
      { timeout: 5000 }, STORE_KEY, count);
  }

  test('Export downloads the deck file, and dropping it on another browser adds the cards for good', async () => {
    let deck = null, name = null;
    await withGame({ device: 'desktop', store: { ...PLAYED, ...CARDS }, path: '/?scene=UserCardList' }, async (game, context) => {
      await withDownloads(context, async (dir) => {
        assert.equal(await game.scene(), 'UserCardList');
        await press(game, EXPORT);
        [name] = await downloaded(dir, /^halcyra-cards-\d{4}-\d{2}-\d{2}\.tsv$/);
        deck = readFileSync(join(dir, name), 'utf8');
        await toastSaid(game, `3 cards downloaded as ${name}`);
      });
    });
    assert.ok(deck.startsWith('halcyra-user-cards\t1\n'), deck);
    assert.ok(deck.includes('1500\tadn\tBâtiments\t长城\\twith a tab\tno\n'), deck);
    assert.ok(deck.includes('Two\\nlines'), deck);

    await withGame({ device: 'desktop', store: PLAYED, path: '/?scene=UserCardList' }, async (game) => {
      // Not a deck: refused, nothing stored.
      await drop(game, 'notes.txt', 'just some notes\n');
      await toastSaid(game, 'Nothing was added: this is not a card file');
      assert.deepEqual(cardsOf(await game.store()), {});
      await drop(game, name, deck);
      await waitForCards(game, 3);
      await toastSaid(game, '3 cards added');
      await game.rest();
      assert.deepEqual(cardsOf(await game.store()), CARDS);
      const shown = async () => (await game.textsUnder(CARD_LIST)).join('\n');
      for (const text of ['Ada writes a program', '1843', '长城', '2001']) assert.ok((await shown()).includes(text), `${text} listed`);
      await game.reload();
      assert.deepEqual(cardsOf(await game.store()), CARDS, 'kept over a reload');
      assert.ok((await shown()).includes('Ada writes a program'), 'listed after a reload');
    });
  });

  test('on a phone the file chooser adds a deck file, and the list says how', async () => {
    const dir = mkdtempSync(join(tmpdir(), 'halcyra-deck-'));
    try {
      const path = join(dir, 'class.tsv');
      writeFileSync(path, 'halcyra-user-cards\t1\n# from the teacher\n1969\tadn\tSpace\tThe first steps on the Moon\tyes\n');
      await withGame({ device: 'phone', store: PLAYED, path: '/?scene=UserCardList' }, async (game) => {
        assert.equal((await game.find('Canvas/DropHint')).status, 'missing', 'no drop hint on a device with a chooser');
        assert.equal(await game.text(CHOOSE_FILE), 'Add cards from a file');
        const [chooser] = await Promise.all([game.page.waitForFileChooser({ timeout: 5000 }), press(game, CHOOSE_FILE)]);
        await chooser.accept([path]);
        await waitForCards(game, 1);
        await toastSaid(game, '1 card added');
        await game.rest();
        assert.ok((await game.textsUnder(CARD_LIST)).some((t) => t.includes('The first steps on the Moon')));
      });
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

describe('a phone keyboard over the page', () => {
  test('lifts the game so the field being typed in stays in sight, and lets it down again', async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      // The visible part of the page as a phone reports it while its keyboard is up.
      await page.evaluateOnNewDocument(() => {
        const viewport = new EventTarget();
        let covered = 0;
        Object.defineProperty(viewport, 'height', { get: () => window.innerHeight - covered });
        Object.defineProperty(viewport, 'width', { get: () => window.innerWidth });
        Object.defineProperty(viewport, 'offsetTop', { get: () => 0 });
        Object.defineProperty(viewport, 'offsetLeft', { get: () => 0 });
        Object.defineProperty(window, 'visualViewport', { get: () => viewport, configurable: true });
        window.__keyboard = (px) => { covered = px; viewport.dispatchEvent(new Event('resize')); };
      });
      await page.emulate({ viewport: DEVICES.phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
      await page.evaluateOnNewDocument((key, value) => {
        if (!sessionStorage.getItem('seeded')) { localStorage.setItem(key, value); sessionStorage.setItem('seeded', '1'); }
      }, STORE_KEY, encodeStore(PLAYED));
      const game = new Game(page, 'phone');
      await game.load();
      await game.tap(MULTI);
      await game.tap(ADD_PLAYER);
      const place = () => page.evaluate(() => {
        const f = document.getElementById('text-input').getBoundingClientRect();
        return { canvasTop: document.getElementById('game').getBoundingClientRect().top, top: f.top, bottom: f.bottom };
      });
      const before = await place();
      // A keyboard reaching 40 px above the field's foot.
      const keyboard = Math.round(DEVICES.phone.height - before.bottom + 40);
      await page.evaluate((px) => window.__keyboard(px), keyboard);
      const lifted = await place();
      const visibleBottom = DEVICES.phone.height - keyboard;
      assert.ok(lifted.bottom <= visibleBottom, `the field (foot at ${lifted.bottom}) clears the keyboard (top at ${visibleBottom})`);
      assert.ok(lifted.top >= 0, 'and its top stays in sight');
      assert.equal(before.canvasTop - lifted.canvasTop, before.top - lifted.top, 'the field moves with the game');
      // Touches land where the lifted game shows its buttons.
      await game.type('Zoë');
      assert.equal(await game.text(NAME_FIELD), 'Zoë');
      await game.tap(PLAYER_OK);
      assert.ok(!(await game.shown(PLAYER_OVERLAY)), 'OK was hit through the lifted page');
      assert.equal((await place()).canvasTop, before.canvasTop, 'down again once no field is typed in');
      // The keyboard going away with the field still open lets the game down too.
      await game.tap(ADD_PLAYER);
      await page.evaluate((px) => window.__keyboard(px), keyboard);
      assert.notEqual((await place()).canvasTop, before.canvasTop);
      await page.evaluate(() => window.__keyboard(0));
      assert.equal((await place()).canvasTop, before.canvasTop);
      assert.deepEqual(game.errors, [], 'the page threw');
    } finally {
      await context.close();
    }
  });
});
