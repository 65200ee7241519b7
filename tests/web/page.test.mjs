// What the page does for a web player beyond drawing the game: keyboard play
// as on the desktop, the page's text field holding exactly what the game's
// field holds (limit, composition drawn by the game, Enter confirming), one
// history entry whose Back leaves from the start screen, a screen reader's
// live region and the page's language, the first paint from the page alone,
// and a match that survives a reload.
//
// Run by tools/test.sh after `bash tools/web.sh --build-only`; alone:
//   node --test tests/web/page.test.mjs
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { DEVICES, Game, launchBrowser, origin, serveBundle } from './harness.mjs';

const SINGLE = 'Canvas/Buttons/SinglePlayer';
const MULTI = 'Canvas/Buttons/Multiplayer';
const NEXT = 'Canvas/Next';
const ADD_PLAYER = 'Canvas/Players/AddPlayer';
const PLAYER_OK = 'Canvas/Overlay/Panel/Ok';
const PLAYER_OVERLAY = 'Canvas/Overlay/Panel';
const NAME_FIELD = 'Canvas/Overlay/Panel/Name';
const SCORE_OVERLAY = 'Canvas/ScoreOverlay/Panel/Ok';
const SOLO_SCORE = 'Canvas/ScoreOverlay/Panel/PanelSinglePlayer/CurrentScore';
const CONTENT = 'Canvas/TimelineArea/Timeline/Scroll/Viewport/Content';
const CARD_FRONT = 'Canvas/CardOverlay/Card/Flipper/CardFront';
const CARD_BACK = 'Canvas/CardOverlay/Card/Flipper/CardBack';
const GAP = `${CONTENT}/SlotSelector/Selector`;
const PLAYED = { 'misc/tutorialdone': 'yes', 'misc/numappstarts': 3, 'misc/version': '1.0.0', 'settings/numrounds': 2 };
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

async function press(game, key, times = 1) {
  for (let i = 0; i < times; i++) {
    await game.page.keyboard.press(key);
    await game.rest();
  }
}

async function waitFor(check, what, ms = 6000) {
  const end = Date.now() + ms;
  while (!(await check())) {
    if (Date.now() > end) throw new Error(`never: ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const announced = (game) => game.page.evaluate(() => Module.hw.announced.slice());

// Tab until the focus ring is on the widget showing `label` (the live
// region says the focused label, so the test reads it there).
async function tabTo(game, label, backwards = false) {
  for (let i = 0; i < 20; i++) {
    if (backwards) {
      await game.page.keyboard.down('Shift');
      await game.page.keyboard.press('Tab');
      await game.page.keyboard.up('Shift');
      await game.rest();
    } else {
      await press(game, 'Tab');
    }
    const said = await announced(game);
    if (said[said.length - 1] === label) return;
  }
  throw new Error(`Tab never reached "${label}"; heard ${JSON.stringify(await announced(game))}`);
}

// The field's part of the page as the player sees it (canvas and HTML
// input together), as grey levels.
async function fieldPixels(game, path) {
  const n = await game.find(path);
  const box = await game.page.evaluate((p) => {
    const s = Module.hw.newString(p);
    const at = Module._hw_find_node(s) >> 2;
    Module._free(s);
    const v = Array.from(HEAPF32.subarray(at, at + 5));
    const canvas = document.getElementById('game');
    const k = canvas.getBoundingClientRect().width / canvas.width;
    return { w: v[3] * k, h: v[4] * k };
  }, path);
  const clip = { x: Math.round(n.x - box.w / 2), y: Math.round(n.y - box.h / 2), width: Math.round(box.w), height: Math.round(box.h) };
  const png = await game.page.screenshot({ clip, encoding: 'base64' });
  return game.page.evaluate(async (b64) => {
    const image = await createImageBitmap(new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], { type: 'image/png' }));
    const c = document.createElement('canvas');
    c.width = image.width; c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const grey = [];
    for (let i = 0; i < d.length; i += 4) grey.push((d[i] + d[i + 1] + d[i + 2]) / 3);
    return grey;
  }, png);
}

// Mean grey difference of two same-sized pictures.
const difference = (a, b) => a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0) / a.length;

for (const device of Object.keys(DEVICES)) {
  describe(`the page on a ${device}`, () => {
    test('a whole solo match played by keyboard only', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.page.evaluate((seed) => Module._hw_seed_random(seed), SOLO_SEED);
        await tabTo(game, await game.text(SINGLE));
        const ring = await game.canvasVariety();
        assert.ok(ring.colours > 8, 'drawn with the focus ring');
        await press(game, 'Enter');
        assert.equal(await game.scene(), 'Categories');
        // The last button: Shift-Tab reaches it first.
        await tabTo(game, await game.text(NEXT), true);
        await press(game, 'Space');
        assert.equal(await game.scene(), 'Game');
        // The initial card is laid, then each card: looked at (M minimises
        // it), a gap chosen with the arrows, placed, and the verdict sent off.
        await press(game, 'Enter');
        for (let turn = 0; turn < 2; turn++) {
          await press(game, 'm');
          await press(game, 'ArrowDown');
          await press(game, 'Enter');
          await press(game, 'Enter');
        }
        // (A wrong verdict's mark may hold the table back for its second.)
        await waitFor(() => game.shown(SCORE_OVERLAY), 'the final score table');
        const score = Number(await game.text(SOLO_SCORE));
        await press(game, 'Enter');
        assert.ok(!(await game.shown(SCORE_OVERLAY)), 'Enter closed it');
        assert.equal((await game.store())['hiscores/solostandard'], score);
        // A browser shortcut is the browser's: Ctrl+M is not the game's M.
        const before = await game.page.evaluate(() => Module._hw_frame_count());
        await game.page.keyboard.down('Control');
        await game.page.keyboard.press('m');
        await game.page.keyboard.up('Control');
        await game.rest();
        const prevented = await game.page.evaluate(() => {
          const e = new KeyboardEvent('keydown', { key: 'r', ctrlKey: true, cancelable: true });
          window.dispatchEvent(e);
          return e.defaultPrevented;
        });
        assert.equal(prevented, false, 'Ctrl+R is left to the browser');
        assert.ok(await game.page.evaluate(() => Module._hw_frame_count()) >= before);
      });
    });

    test('the page field holds exactly what the game field holds, and Enter confirms the name', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.tap(MULTI);
        await game.tap(ADD_PLAYER);
        const typed = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL';
        assert.equal(typed.length, 38);
        await game.type(typed);
        const pageValue = () => game.page.evaluate(() => document.getElementById('text-input').value);
        assert.equal(await game.text(NAME_FIELD), typed.slice(0, 24));
        assert.equal(await pageValue(), typed.slice(0, 24));
        await game.page.keyboard.press('Backspace');
        await game.rest();
        assert.equal(await game.text(NAME_FIELD), typed.slice(0, 23), 'one Backspace, one character less on screen');
        assert.equal(await pageValue(), typed.slice(0, 23));
        // Code points, not UTF-16 units: 24 emoji fit, a 25th does not.
        await game.page.evaluate(() => { const i = document.getElementById('text-input'); i.value = ''; i.dispatchEvent(new Event('input')); });
        await game.rest();
        await game.type('😀'.repeat(25));
        assert.equal(Array.from(await game.text(NAME_FIELD)).length, 24);
        assert.equal(await pageValue(), '😀'.repeat(24));
        // Enter (a phone keyboard's Done) confirms the pop-up.
        await game.page.evaluate(() => { const i = document.getElementById('text-input'); i.value = 'Zoë'; i.dispatchEvent(new Event('input')); });
        await game.rest();
        await game.page.keyboard.press('Enter');
        await game.rest();
        assert.ok(!(await game.shown(PLAYER_OVERLAY)), 'Enter closed the pop-up');
        assert.ok((await game.textsUnder('Canvas/Players')).some((t) => t.includes('Zoë')), 'with the player added');
      });
    });

    test('a Chinese name composed by an input method shows its composing text in the game field', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.tap(MULTI);
        await game.tap(ADD_PLAYER);
        // The placeholder is hidden once anything is typed: compare against a
        // field holding one space.
        await game.type(' ');
        const blank = await fieldPixels(game, NAME_FIELD);
        const cdp = await game.page.createCDPSession();
        try {
          await cdp.send('Input.imeSetComposition', { text: '王', selectionStart: 1, selectionEnd: 1 });
          await game.rest();
          const composing = await fieldPixels(game, NAME_FIELD);
          assert.ok((await game.textsUnder(NAME_FIELD)).includes(' 王'), 'the game field shows the composition');
          await cdp.send('Input.insertText', { text: '王' });
          await game.rest();
          const committed = await fieldPixels(game, NAME_FIELD);
          assert.equal(await game.text(NAME_FIELD), ' 王');
          // The composing text is drawn by the game as the committed one is:
          // the pixels changed from the blank field, and read the same shape.
          assert.ok(difference(blank, composing) > 1, `the field changed while composing (${difference(blank, composing)})`);
          assert.ok(difference(composing, committed) < difference(blank, composing) / 4,
            `composing reads as the committed character (${difference(composing, committed)} vs ${difference(blank, composing)})`);
        } finally {
          await cdp.detach();
        }
      });
    });

    test('Back from the start screen leaves to the page before; elsewhere it stays in the game with one entry', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.page.goto('about:blank');
        await game.page.goto(origin() + '/');
        await game.started();
        const length = await game.page.evaluate(() => history.length);
        await game.tap(MULTI);
        assert.equal(await game.scene(), 'Players');
        await game.tap(ADD_PLAYER);
        await game.page.evaluate(() => document.getElementById('text-input').blur());
        await game.page.evaluate(() => history.back());
        await game.rest();
        assert.ok(!(await game.shown(PLAYER_OVERLAY)), 'Back closed the pop-up');
        await game.page.evaluate(() => history.back());
        await game.rest();
        assert.equal(await game.scene(), 'Start', 'Back went back a scene');
        assert.equal(await game.page.evaluate(() => history.length), length + 1, 'one entry of the game, never more');
        await game.page.evaluate(() => { setTimeout(() => history.back(), 0); });
        await waitFor(async () => game.page.url() === 'about:blank', 'Back on Start left the game for the page before');
        // The harness seeds the store on every new document; about:blank has none to seed.
        game.errors = game.errors.filter((e) => !e.includes("'sessionStorage'"));
      });
    });

    test('a reload mid-match takes the match up with the same timeline and score', async () => {
      await withGame({ device, store: { ...PLAYED, 'settings/numrounds': 4 } }, async (game) => {
        await game.page.evaluate((seed) => Module._hw_seed_random(seed), SOLO_SEED);
        await game.tap(SINGLE);
        await game.tap(NEXT);
        await game.tap(CARD_FRONT); // the initial card
        for (let turn = 0; turn < 2; turn++) {
          await game.tap(CARD_FRONT);
          await game.tap(GAP);
          await game.tap(CARD_BACK);
        }
        const timeline = await game.textsUnder(CONTENT);
        const stored = await game.store();
        assert.ok(stored['match/timeline'], 'the match is in the store');
        const score = stored['match/singlescore'];
        await game.reload();
        assert.equal(await game.scene(), 'Game', 'straight back into the match');
        assert.deepEqual(await game.textsUnder(CONTENT), timeline, 'the same timeline');
        assert.equal((await game.store())['match/singlescore'], score, 'the same score');
        assert.ok(await game.shown(CARD_FRONT), 'the next card is there to play');
        // Played to the end, nothing of it stays.
        for (let turn = 0; turn < 2; turn++) {
          await game.tap(CARD_FRONT);
          await game.tap(GAP);
          await game.tap(CARD_BACK);
        }
        await waitFor(() => game.shown(SCORE_OVERLAY), 'the final score table');
        assert.ok(!Object.keys(await game.store()).some((k) => k.startsWith('match/')), 'a finished match leaves nothing');
      });
    });

    test('the page language follows the game language', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        const lang = () => game.page.evaluate(() => document.documentElement.lang);
        assert.equal(await lang(), 'en');
        await game.tap('Canvas/Settings');
        await game.tap('Canvas/Languages/Language_zhHans');
        assert.equal(await lang(), 'zh-Hans');
        await game.tap('Canvas/Languages/Language_fr');
        assert.equal(await lang(), 'fr');
        await game.reload();
        assert.equal(await lang(), 'fr', 'from the stored language at the start');
      });
    });

    test('the live region says the drawn card and the verdict with its year and the score', async () => {
      await withGame({ device, store: PLAYED }, async (game) => {
        await game.page.evaluate((seed) => Module._hw_seed_random(seed), SOLO_SEED);
        await game.tap(SINGLE);
        await game.tap(NEXT);
        await game.tap(CARD_FRONT);
        const card = (await game.textsUnder('Canvas/CardOverlay/Card')).join(' ');
        await game.tap(CARD_FRONT);
        await game.tap(GAP);
        const said = await announced(game);
        const live = await game.page.evaluate(() => {
          const l = document.getElementById('live');
          return { text: l.textContent, polite: l.getAttribute('aria-live') };
        });
        assert.equal(live.polite, 'polite');
        assert.ok(said.some((t) => t.length > 8 && card.includes(t.slice(0, 8))), `the card was said: ${JSON.stringify(said)} / ${card}`);
        assert.match(live.text, /(Correct|Incorrect).*\d{3,4}.*Score/, 'the verdict with the year and the score');
      });
    });
  });
}

describe('the page before the game', () => {
  test('the first paint, from the page alone over a slow link, shows the name and a progress bar', async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.emulate({ viewport: DEVICES.phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions',
        { offline: false, latency: 150, downloadThroughput: 200 * 1024, uploadThroughput: 200 * 1024 });
      page.goto(origin() + '/').catch(() => {});
      await new Promise((r) => setTimeout(r, 1000));
      const shot = await page.screenshot({ encoding: 'base64' });
      const seen = await page.evaluate(() => {
        const s = document.getElementById('splash');
        return { text: s ? s.textContent : null, frames: window.Module && Module.hw ? Module.hw.frames : 0 };
      });
      assert.equal(seen.text, 'Halcyra', 'the name is on the page');
      assert.equal(seen.frames, 0, 'the game has not drawn yet: this is the page alone');
      // Not a plain dark page: the name's light letters are in the picture.
      const light = await page.evaluate(async (b64) => {
        const image = await createImageBitmap(new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], { type: 'image/png' }));
        const c = document.createElement('canvas');
        c.width = image.width; c.height = image.height;
        const g = c.getContext('2d');
        g.drawImage(image, 0, 0);
        const d = g.getImageData(0, 0, c.width, c.height).data;
        let n = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] > 180 && d[i + 1] > 180) n++;
        return n / (d.length / 4);
      }, shot);
      assert.ok(light > 0.002, `light pixels of the name on the screenshot at 1 s (${light})`);
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      await page.waitForFunction(() => window.Module && Module.hw && Module.hw.frames > 0, { timeout: 30000 });
      assert.equal(await page.evaluate(() => document.getElementById('splash')), null, 'gone at the first frame');
    } finally {
      await context.close();
    }
  });
});
