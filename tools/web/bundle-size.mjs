// "The bundle" is what a first visit downloads before the game can play,
// measured as the server would send it (each file gzip -9):
//   - every file of the build but those below: the page, the code
//     (halcyra.js, halcyra.wasm), the sound worklet, the manifest and the
//     service worker;
//   - the texts of one language: the largest text pack (texts-*.txt), which a
//     player whose language is not English fetches beside the code (English
//     is built into it). The service worker fetches the other packs after the
//     game has started, for offline play; they are not counted;
//   - not the licence texts of the about screen (licences.txt, fetched when
//     a details panel first shows one, kept offline by the service worker),
//     the icons (fetched for installing) nor the Latin font, which has a
//     budget of its own.
// Shared by the build's check (finish-bundle.mjs, which fails a build over
// the budget) and measure.mjs.
import { readFile, readdir } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';

export const BUNDLE_BUDGET_KIB = 300;
export const FONT_FILE = 'open-sans.woff2';
export const TEXT_PACK = /^texts-.+\.txt$/;
export const LICENCES_FILE = 'licences.txt';

// { files: [{ name, bytes, gzip }] (every counted file but the packs),
//   packs: [{ name, bytes, gzip }], largestPack (the one counted, or null),
//   total (gzip bytes of the files and the largest pack), font (bytes) }
export async function bundleSizes(dir) {
  const names = (await readdir(dir)).filter((f) => !f.endsWith('.png') && !f.startsWith('.')).sort();
  const files = [];
  const packs = [];
  let font = 0;
  for (const name of names) {
    const data = await readFile(join(dir, name));
    if (name === FONT_FILE) {
      font = data.length;
      continue;
    }
    if (name === LICENCES_FILE) continue;
    (TEXT_PACK.test(name) ? packs : files).push({ name, bytes: data.length, gzip: gzipSync(data, { level: 9 }).length });
  }
  const largestPack = packs.reduce((a, b) => (a && a.gzip >= b.gzip ? a : b), null);
  const total = files.reduce((sum, f) => sum + f.gzip, 0) + (largestPack ? largestPack.gzip : 0);
  return { files, packs, largestPack, total, font };
}

export const kib = (bytes) => (bytes / 1024).toFixed(1);

// One line for the build's log.
export function describeSizes(sizes) {
  const parts = sizes.files.map((f) => `${f.name} ${kib(f.gzip)}`).join(', ');
  const pack = sizes.largestPack ? `, the largest text pack ${sizes.largestPack.name} ${kib(sizes.largestPack.gzip)}` : '';
  const verdict = sizes.total <= BUNDLE_BUDGET_KIB * 1024 ? 'within' : 'OVER';
  return `Bundle ${kib(sizes.total)} KiB gzip, ${verdict} its ${BUNDLE_BUDGET_KIB} KiB budget (${parts}${pack}; `
    + `${sizes.packs.length} text packs, font ${kib(sizes.font)} KiB aside)`;
}
