// Shrinks the page's script after the compiler: emscripten joins its runtime
// and the page's platform files and strips their blanks, but keeps every
// local name; terser also renames locals and folds what is constant (top-level
// names, which the page and the tests call, stay as they are).
//   node minify.mjs FILE.js   (rewritten in place)
import { readFile, writeFile } from 'node:fs/promises';
import { minify } from 'terser';

const file = process.argv[2];
const source = await readFile(file, 'utf8');
const result = await minify(source, {
  ecma: 2017,
  compress: { passes: 2 },
  mangle: true,
  format: { comments: false },
});
await writeFile(file, result.code);
