// What a phone downloads on its first visit, measured as the server would
// send it: every file of the bundle gzip -9, the icons and the Latin font
// aside (the pictures the browser fetches for installing, the font its own
// budget). Shared by the build's report and measure.mjs.
import { readFile, readdir } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';

export const BUNDLE_BUDGET_KIB = 300;
export const FONT_FILE = 'open-sans.woff2';

// { files: [{ name, bytes, gzip }], total (gzip bytes of the counted files), font (bytes) }
export async function bundleSizes(dir) {
  const names = (await readdir(dir)).filter((f) => !f.endsWith('.png') && !f.startsWith('.')).sort();
  const files = [];
  let total = 0;
  let font = 0;
  for (const name of names) {
    const data = await readFile(join(dir, name));
    if (name === FONT_FILE) {
      font = data.length;
      continue;
    }
    const gzip = gzipSync(data, { level: 9 }).length;
    files.push({ name, bytes: data.length, gzip });
    total += gzip;
  }
  return { files, total, font };
}

export const kib = (bytes) => (bytes / 1024).toFixed(1);
