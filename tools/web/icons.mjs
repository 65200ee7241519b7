// Draws the app icons at build time in Chromium from the game's own artwork:
// three timeline cards showing category pictures (the colour emoji the game
// draws its pictures from) on the game's paper colour, in the game's ink and
// accent colours. Writes icon-192.png, icon-512.png and icon-maskable-512.png.
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { launchBrowser } from './browser.mjs';

function draw(size, maskable) {
  const PAGE = '#F4EFE6', INK = '#2B2D42', ACCENT = '#EC7223', BLUE = '#449FD8', GREEN = '#2EA05A';
  const c = document.createElement('canvas');
  c.width = c.height = size;
  const g = c.getContext('2d');
  const u = size / 512;
  g.fillStyle = PAGE;
  if (maskable) {
    g.fillRect(0, 0, size, size);
  } else {
    g.beginPath();
    g.roundRect(0, 0, size, size, 96 * u);
    g.fill();
  }
  // The safe zone of a maskable icon is the middle 80%.
  const k = maskable ? 0.78 : 1;
  g.translate(size / 2, size / 2);
  g.scale(k, k);
  g.translate(-size / 2, -size / 2);
  // The timeline and its three cards.
  g.fillStyle = INK;
  g.fillRect(56 * u, 363 * u, 400 * u, 14 * u);
  const cards = [[72, '\u{1F5BC}\uFE0F', BLUE], [196, '\u{1F52D}', ACCENT], [320, '\u26BD', GREEN]];
  for (const [x, emoji, colour] of cards) {
    g.fillStyle = colour;
    g.beginPath();
    g.roundRect(x * u, 130 * u, 120 * u, 168 * u, 18 * u);
    g.fill();
    g.fillStyle = '#FFFFFF';
    g.beginPath();
    g.roundRect((x + 10) * u, 140 * u, 100 * u, 100 * u, 12 * u);
    g.fill();
    g.font = `${Math.round(74 * u)}px "Noto Color Emoji", "Apple Color Emoji", sans-serif`;
    g.textAlign = 'center';
    g.textBaseline = 'middle';
    g.fillText(emoji, (x + 60) * u, 194 * u);
    // Its point on the timeline, and the card's stem down to it.
    g.fillStyle = INK;
    g.fillRect((x + 56) * u, 298 * u, 8 * u, 70 * u);
    g.beginPath();
    g.arc((x + 60) * u, 370 * u, 20 * u, 0, Math.PI * 2);
    g.fill();
  }
  return c.toDataURL('image/png');
}

export async function drawIcons(dir) {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setContent('<!doctype html><meta charset="utf-8"><body></body>');
    for (const [name, size, maskable] of [['icon-192.png', 192, false], ['icon-512.png', 512, false], ['icon-maskable-512.png', 512, true]]) {
      const url = await page.evaluate(draw, size, maskable);
      await writeFile(join(dir, name), Buffer.from(url.split(',')[1], 'base64'));
    }
  } finally {
    await browser.close();
  }
}
