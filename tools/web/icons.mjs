// Draws the app icons at build time in Chromium from the game's own artwork,
// described once in game/package/icon.tsv (the desktop's icons are drawn from
// the same description). Writes icon-192.png, icon-512.png and icon-maskable-512.png.
import { readFile, writeFile } from 'node:fs/promises';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// The description's rows: kind, x, y, w, h, radius, fill.
export async function readIconDesign() {
  const text = await readFile(join(here, '../../game/package/icon.tsv'), 'utf8');
  return text.split('\n').filter((l) => l && !l.startsWith('#')).map((l) => {
    const f = l.split('\t');
    return { kind: f[0], x: +f[1], y: +f[2], w: +f[3], h: +f[4], r: +f[5], fill: f[6] };
  });
}

function draw(size, maskable, rows) {
  const c = document.createElement('canvas');
  c.width = c.height = size;
  const g = c.getContext('2d');
  const u = size / 512;
  for (const row of rows) {
    if (row.kind === 'background') {
      g.fillStyle = row.fill;
      if (maskable) {
        g.fillRect(0, 0, size, size);
      } else {
        g.beginPath();
        g.roundRect(row.x * u, row.y * u, row.w * u, row.h * u, row.r * u);
        g.fill();
      }
      // The safe zone of a maskable icon is the middle 80%.
      const k = maskable ? 0.78 : 1;
      g.translate(size / 2, size / 2);
      g.scale(k, k);
      g.translate(-size / 2, -size / 2);
    } else if (row.kind === 'rect') {
      g.fillStyle = row.fill;
      g.beginPath();
      g.roundRect(row.x * u, row.y * u, row.w * u, row.h * u, row.r * u);
      g.fill();
    } else if (row.kind === 'circle') {
      g.fillStyle = row.fill;
      g.beginPath();
      g.arc(row.x * u, row.y * u, row.r * u, 0, Math.PI * 2);
      g.fill();
    } else if (row.kind === 'emoji') {
      const text = String.fromCodePoint(...row.fill.split(' ').map((h) => parseInt(h, 16)));
      g.font = `${Math.round(row.h * u)}px "Noto Color Emoji", "Apple Color Emoji", sans-serif`;
      g.textAlign = 'center';
      g.textBaseline = 'middle';
      g.fillText(text, row.x * u, row.y * u);
    }
  }
  return c.toDataURL('image/png');
}

export async function drawIcons(dir) {
  const rows = await readIconDesign();
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setContent('<!doctype html><meta charset="utf-8"><body></body>');
    for (const [name, size, maskable] of [['icon-192.png', 192, false], ['icon-512.png', 512, false], ['icon-maskable-512.png', 512, true]]) {
      const url = await page.evaluate(draw, size, maskable, rows);
      await writeFile(join(dir, name), Buffer.from(url.split(',')[1], 'base64'));
    }
  } finally {
    await browser.close();
  }
}
