// Completes a web bundle after the compiler: the web app manifest, the icons
// and the service worker, whose cache is named after a hash of every file
// of the bundle (so a new build replaces the old offline copy).
//   node finish-bundle.mjs DIR [--no-icons] [--check-budget]
// (--no-icons keeps the icons already there; --check-budget fails when the
// bundle is over its budget, see bundle-size.mjs)
import { createHash } from 'node:crypto';
import { readFile, writeFile, readdir } from 'node:fs/promises';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { drawIcons } from './icons.mjs';
import { BUNDLE_BUDGET_KIB, bundleSizes, describeSizes, kib } from './bundle-size.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dir = process.argv[2];

if (!process.argv.includes('--no-icons')) await drawIcons(dir);

const manifest = {
  name: 'Halcyra',
  short_name: 'Halcyra',
  description: 'A chronology card game: place every event on the timeline.',
  start_url: './',
  scope: './',
  display: 'standalone',
  orientation: 'portrait',
  background_color: '#101014',
  theme_color: '#101014',
  icons: [
    { src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
    { src: 'icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  ],
};
await writeFile(join(dir, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');

const files = (await readdir(dir)).filter((f) => f !== 'sw.js' && !f.startsWith('.')).sort();
const hash = createHash('sha256');
for (const f of files) {
  hash.update(f);
  hash.update(await readFile(join(dir, f)));
}
const version = hash.digest('hex').slice(0, 16);
const worker = (await readFile(join(here, 'sw.js'), 'utf8'))
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(['./', ...files.map((f) => './' + f)]));
await writeFile(join(dir, 'sw.js'), worker);
console.log(`Service worker cache halcyra-${version}, ${files.length} files`);

// The download's size against its budget (bundle-size.mjs says what counts);
// with --check-budget (the build's), over it fails.
const sizes = await bundleSizes(dir);
console.log(describeSizes(sizes));
if (sizes.total > BUNDLE_BUDGET_KIB * 1024 && process.argv.includes('--check-budget')) {
  console.error(`The bundle is over its ${BUNDLE_BUDGET_KIB} KiB gzip budget by ${kib(sizes.total - BUNDLE_BUDGET_KIB * 1024)} KiB`);
  process.exit(1);
}
