// Drives the browser build in Debian's Chromium for the tests: serves the
// bundle on 127.0.0.1, opens the game on an emulated phone or desktop, taps
// nodes with real pointer input, plays the game's script steps, and reads
// the browser store.
import { launchBrowser } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';

const here = dirname(fileURLToPath(import.meta.url));
export const ROOT = join(here, '..', '..');
export const BUNDLE = process.env.HALCYRA_WEB_BUNDLE || join(ROOT, 'build', 'web');
// A free port unless one is asked for: several test runs may share the machine.
let port = Number(process.env.HALCYRA_WEB_TEST_PORT || 0);
export function origin() { return `http://127.0.0.1:${port}`; }
// Where the bundle is served: the server's root, or a sub-path as on a shared
// static host (HALCYRA_WEB_BASE=/sub/path/).
export const BASE = process.env.HALCYRA_WEB_BASE || '/';

// Serves the bundle (again on the same port after a stop, so the pages keep
// their origin, their store and their service worker).
export async function serveBundle(dir = BUNDLE) {
  const server = await serve(dir, port, BASE);
  port = server.address().port;
  return server;
}
export const STORE_KEY = 'halcyra/preferences';

export const DEVICES = {
  phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  desktop: { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
};

export { launchBrowser, serve };

// ---- The store's stored form (WebPreferences::Encode) ----

const utf8Length = (s) => Buffer.byteLength(s, 'utf8');
const piece = (s) => `${utf8Length(s)}:${s}`;

// entries: { key: string | integer }
export function encodeStore(entries) {
  let out = 'halcyra-preferences 1\n';
  for (const key of Object.keys(entries).sort()) {
    const v = entries[key];
    out += (typeof v === 'number' ? 'I' : 'S') + piece(key) + piece(String(v)) + '\n';
  }
  return out;
}

export function decodeStore(text) {
  if (text == null) return null;
  const header = 'halcyra-preferences 1\n';
  if (!text.startsWith(header)) throw new Error('not a stored form: ' + text.slice(0, 40));
  // Lengths count UTF-8 bytes: walk the bytes.
  const bytes = Buffer.from(text, 'utf8');
  let pos = Buffer.byteLength(header);
  const read = () => {
    const colon = bytes.indexOf(0x3a, pos);
    const length = Number(bytes.subarray(pos, colon).toString());
    const value = bytes.subarray(colon + 1, colon + 1 + length).toString('utf8');
    pos = colon + 1 + length;
    return value;
  };
  const entries = {};
  while (pos < bytes.length) {
    const kind = String.fromCharCode(bytes[pos++]);
    const key = read();
    const value = read();
    if (bytes[pos++] !== 0x0a) throw new Error('entry without its line end at ' + key);
    entries[key] = kind === 'I' ? Number(value) : value;
  }
  return entries;
}

// ---- The game in a page ----

// How much of a picture is not one flat colour: the share of sampled pixels
// that differ from the most common one, and the number of colours. The
// picture is the game's canvas, or a PNG (base64) decoded in the page; its
// size and the canvas's come with it.
export function pictureVariety(page, pngBase64 = null) {
  return page.evaluate(async (b64) => {
    const canvas = document.getElementById('game');
    const image = b64 === null ? canvas
      : await createImageBitmap(new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], { type: 'image/png' }));
    const small = document.createElement('canvas');
    small.width = 108; small.height = 192;
    const g = small.getContext('2d');
    g.drawImage(image, 0, 0, small.width, small.height);
    const d = g.getImageData(0, 0, small.width, small.height).data;
    const counts = new Map();
    for (let i = 0; i < d.length; i += 4) {
      const k = (d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3);
      counts.set(k, (counts.get(k) || 0) + 1);
    }
    return {
      width: image.width, height: image.height, canvasWidth: canvas.width, canvasHeight: canvas.height,
      colours: counts.size, other: 1 - Math.max(...counts.values()) / (d.length / 4),
    };
  }, pngBase64);
}

export class Game {
  constructor(page, device) {
    this.page = page;
    this.device = device;
    this.errors = [];
    this.logs = [];
    page.on('pageerror', (e) => this.errors.push(e.message));
    page.on('console', (m) => this.logs.push(m.text()));
  }

  // Opens a page on `device`; `store` (entries) is put into the browser store
  // before the game starts, `languages` replaces navigator.languages, `size`
  // ({ width, height }) gives the device another window.
  static async open(browser, { device = 'phone', store = null, rawStore = null, languages = null, path = '/', size = null } = {}) {
    const page = await browser.newPage();
    await page.emulate({
      viewport: size ? { ...DEVICES[device], ...size } : DEVICES[device],
      userAgent: device === 'phone'
        ? 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36'
        : 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Safari/537.36',
    });
    const seed = rawStore != null ? rawStore : store != null ? encodeStore(store) : null;
    await page.evaluateOnNewDocument((key, value, langs) => {
      if (value !== null && !sessionStorage.getItem('halcyra-test-seeded')) {
        localStorage.setItem(key, value);
        sessionStorage.setItem('halcyra-test-seeded', '1');
      }
      if (langs) Object.defineProperty(navigator, 'languages', { get: () => langs });
    }, STORE_KEY, seed, languages);
    const game = new Game(page, device);
    await game.load(path);
    return game;
  }

  async load(path = '/') {
    await this.page.goto(origin() + BASE.replace(/\/$/, '') + path, { waitUntil: 'load' });
    await this.started();
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.started();
  }

  async started() {
    await this.page.waitForFunction(() => window.Module && Module.hw && Module.hw.frames > 0, { timeout: 20000 });
    await this.rest();
  }

  // Waits until the game has nothing more to show (no animation, no queued
  // input, nothing pending, for a few frames' worth of time), but as the
  // game's own script player does, at most three seconds: a screen may keep
  // a sequence waiting for longer.
  async rest(limit = 3000) {
    await this.page.evaluate((limitMs) => new Promise((resolve) => {
      const start = performance.now();
      let since = 0;
      const check = () => {
        const now = performance.now();
        if (Module._hw_is_resting()) {
          if (!since) since = now;
          if (now - since > 80) return resolve(true);
        } else {
          since = 0;
        }
        if (now - start > limitMs) return resolve(false);
        setTimeout(check, 16);
      };
      check();
    }), limit);
  }

  // The texts shown below a node, in tree order.
  async textsUnder(path) {
    const all = await this.page.evaluate((p) => {
      const s = Module.hw.newString(p);
      const out = UTF8ToString(Module._hw_texts_under(s));
      Module._free(s);
      return out;
    }, path);
    return all.split('\n').filter(Boolean);
  }

  scene() { return this.page.evaluate(() => UTF8ToString(Module._hw_scene_name())); }

  text(path) {
    return this.page.evaluate((p) => {
      const s = Module.hw.newString(p);
      const out = UTF8ToString(Module._hw_node_text(s));
      Module._free(s);
      return out;
    }, path);
  }

  // { status: 'found' | 'missing' | 'hidden' | 'covered', x, y } with the
  // middle of the visible part in page (CSS) pixels.
  async find(path) {
    return this.page.evaluate((p) => {
      const s = Module.hw.newString(p);
      const at = Module._hw_find_node(s) >> 2;
      Module._free(s);
      const v = Array.from(HEAPF32.subarray(at, at + 5));
      const canvas = document.getElementById('game');
      const rect = canvas.getBoundingClientRect();
      const k = rect.width / canvas.width;
      return {
        status: ['found', 'missing', 'hidden', 'covered'][v[0]],
        x: rect.left + (v[1] + v[3] / 2) * k,
        y: rect.top + (v[2] + v[4] / 2) * k,
      };
    }, path);
  }

  async shown(path) { return (await this.find(path)).status === 'found'; }

  // The canvas's size in canvas units now: 1080 on the short side, the long
  // side as the window's shape gives.
  async canvasSize() {
    return this.page.evaluate(() => {
      const at = Module._hw_canvas_size() >> 2;
      return { width: HEAPF32[at], height: HEAPF32[at + 1] };
    });
  }

  // Canvas position (canvas units from the top-left) to a page position.
  async pagePoint(x, y) {
    return this.page.evaluate((cx, cy) => {
      const at = Module._hw_canvas_size() >> 2;
      const rect = document.getElementById('game').getBoundingClientRect();
      return { x: rect.left + cx * rect.width / HEAPF32[at], y: rect.top + cy * rect.height / HEAPF32[at + 1] };
    }, x, y);
  }

  // A press and release at a page position: a finger on the phone, the mouse on the desktop.
  async tapAt(x, y) {
    if (this.device === 'phone') await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  async tap(path) {
    const n = await this.find(path);
    if (n.status !== 'found') throw new Error(`cannot tap "${path}": ${n.status}`);
    await this.tapAt(n.x, n.y);
    await this.rest();
  }

  async drag(x, y, dx, dy) {
    const steps = 12;
    if (this.device === 'phone') {
      await this.page.touchscreen.touchStart(x, y);
      for (let i = 1; i <= steps; i++) await this.page.touchscreen.touchMove(x + dx * i / steps, y + dy * i / steps);
      await this.page.touchscreen.touchEnd();
    } else {
      await this.page.mouse.move(x, y);
      await this.page.mouse.down();
      for (let i = 1; i <= steps; i++) await this.page.mouse.move(x + dx * i / steps, y + dy * i / steps);
      await this.page.mouse.up();
    }
    await this.rest();
  }

  async back() {
    await this.page.keyboard.press('Escape');
    await this.rest();
  }

  // Text as a keyboard or an input method commits it into the focused HTML input.
  async type(text) {
    const focused = await this.page.evaluate(() => document.activeElement && document.activeElement.id);
    if (focused !== 'text-input') throw new Error(`no text field has focus to type "${text}"`);
    await this.page.keyboard.type(text);
    await this.rest();
  }

  // An input method at work: `composing` is composed, then `text` committed
  // (what a pinyin keyboard does). Returns the texts the field under
  // `fieldPath` showed while composing.
  async compose(composing, text, fieldPath) {
    const cdp = await this.page.createCDPSession();
    try {
      await cdp.send('Input.imeSetComposition', { text: composing, selectionStart: composing.length, selectionEnd: composing.length });
      await this.rest();
      const shown = await this.textsUnder(fieldPath);
      await cdp.send('Input.insertText', { text });
      await this.rest();
      return shown;
    } finally {
      await cdp.detach();
    }
  }

  // Plays the game's script steps (the lines `halcyra --script` reads).
  async play(script) {
    const lines = script.split('\n');
    for (let i = 0; i < lines.length; i++) {
      const line = lines[i].trim();
      if (!line || line.startsWith('#')) continue;
      const [command, ...rest] = line.split(/\s+/);
      const arg = line.slice(command.length).trim();
      try {
        if (command === 'tap' && rest.length === 2 && rest.every((v) => /^-?[\d.]+$/.test(v))) {
          const p = await this.pagePoint(Number(rest[0]), Number(rest[1]));
          await this.tapAt(p.x, p.y);
          await this.rest();
        } else if (command === 'tap') {
          await this.tap(arg);
        } else if (command === 'drag') {
          const [x, y, dx, dy] = rest.map(Number);
          const from = await this.pagePoint(x, y), to = await this.pagePoint(x + dx, y + dy);
          await this.drag(from.x, from.y, to.x - from.x, to.y - from.y);
        } else if (command === 'back') {
          await this.back();
        } else if (command === 'type') {
          await this.type(arg);
        } else if (command === 'wait') {
          await new Promise((r) => setTimeout(r, Number(arg) * 1000));
          await this.rest();
        } else if (command === 'shot') {
          await this.page.screenshot({ path: arg });
        } else {
          throw new Error(`unknown step "${command}"`);
        }
      } catch (e) {
        throw new Error(`script line ${i + 1} (${line}): ${e.message}`);
      }
    }
  }

  async store() {
    return decodeStore(await this.page.evaluate((k) => localStorage.getItem(k), STORE_KEY));
  }

  // How much of the canvas is not one flat colour (see pictureVariety).
  canvasVariety() { return pictureVariety(this.page); }
}
