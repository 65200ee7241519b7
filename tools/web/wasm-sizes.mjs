// Where the bytes of halcyra.wasm go: its sections, code against data, and
// the functions by size, each gzip -9 on its own (so the parts add up to a
// little more than the whole file compresses to). Function names come from
// a second link of the last web build with --profiling-funcs, into a folder
// of its own; the shipped files are not touched.
//   bash tools/web.sh --build-only && node tools/web/wasm-sizes.mjs [TOP]
import { execFileSync, execSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const OBJECTS = join(ROOT, 'build', 'web-objects');
const top = Number(process.argv[2] || 40);
const gz = (bytes) => gzipSync(bytes, { level: 9 }).length;

// 1. Link again with function names.
const work = mkdtempSync(join(tmpdir(), 'halcyra-sizes-'));
const link = execFileSync('ninja', ['-C', OBJECTS, '-t', 'commands', 'halcyra'], { encoding: 'utf8' })
  .trim().split('\n').pop()
  .replace(/^: && /, '').replace(/ && :$/, '')
  .replace(' -o halcyra.js ', ` -o ${join(work, 'named.js')} --profiling-funcs `);
execSync(link, { cwd: OBJECTS, stdio: 'inherit', env: { ...process.env, NODE_PATH: '/usr/share/nodejs', EM_FROZEN_CACHE: '1' } });
const wasm = readFileSync(join(work, 'named.wasm'));
rmSync(work, { recursive: true, force: true });

// 2. Read the sections.
let at = 8;
function leb() {
  let value = 0, shift = 0, byte;
  do {
    byte = wasm[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
  } while (byte & 0x80);
  return value;
}
const SECTION_NAMES = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element', 'code', 'data', 'data count'];
const sections = [];
while (at < wasm.length) {
  const id = wasm[at++];
  const size = leb();
  sections.push({ id, start: at, end: at + size });
  at += size;
}
let importedFunctions = 0;
const bodies = [];
const segments = [];
const names = new Map();
for (const s of sections) {
  at = s.start;
  if (s.id === 2) {
    for (let n = leb(); n > 0; n--) {
      for (let part = 0; part < 2; part++) { // module and field names
        const length = leb();
        at += length;
      }
      const kind = wasm[at++];
      if (kind === 0) { importedFunctions++; leb(); }
      else if (kind === 1) { at++; const flags = leb(); leb(); if (flags & 1) leb(); }
      else if (kind === 2) { const flags = leb(); leb(); if (flags & 1) leb(); }
      else if (kind === 3) at += 2;
    }
  } else if (s.id === 10) {
    for (let n = leb(), i = 0; i < n; i++) {
      const size = leb();
      bodies.push({ index: importedFunctions + i, bytes: wasm.subarray(at, at + size) });
      at += size;
    }
  } else if (s.id === 11) {
    for (let n = leb(); n > 0; n--) {
      const flags = leb();
      if (flags === 0 || flags === 2) {
        if (flags === 2) leb();
        // The offset: i32.const or global.get, a number, end.
        at++;
        leb();
        at++;
      }
      const size = leb();
      segments.push(wasm.subarray(at, at + size));
      at += size;
    }
  } else if (s.id === 0) {
    const length = leb();
    const name = wasm.subarray(at, at + length).toString();
    at += length;
    s.name = name;
    if (name !== 'name') continue;
    while (at < s.end) {
      const kind = wasm[at++];
      const size = leb();
      const end = at + size;
      if (kind === 1) {
        for (let n = leb(); n > 0; n--) {
          const index = leb();
          const l = leb();
          names.set(index, wasm.subarray(at, at + l).toString());
          at += l;
        }
      }
      at = end;
    }
  }
}

// 3. Names as written in C++ (when llvm-cxxfilt is there).
const functions = bodies.map((b) => ({ name: names.get(b.index) || `function ${b.index}`, bytes: b.bytes.length, gzip: gz(b.bytes) }));
try {
  const plain = execFileSync('llvm-cxxfilt', { input: functions.map((f) => f.name).join('\n'), encoding: 'utf8', maxBuffer: 1 << 28 }).split('\n');
  functions.forEach((f, i) => { f.name = plain[i] || f.name; });
} catch { /* mangled names will do */ }

console.log('section            bytes      gzip');
for (const s of sections) {
  if (s.id === 0 && s.name === 'name') continue; // added by this link only
  const label = s.id === 0 ? `custom ${s.name}` : SECTION_NAMES[s.id] || `section ${s.id}`;
  console.log(`${label.padEnd(16)} ${String(s.end - s.start).padStart(8)} ${String(gz(wasm.subarray(s.start, s.end))).padStart(9)}`);
}
const code = Buffer.concat(bodies.map((b) => b.bytes));
const data = Buffer.concat(segments);
console.log(`\ncode: ${bodies.length} functions, ${code.length} bytes, ${gz(code)} gzip`);
console.log(`data: ${segments.length} segments, ${data.length} bytes, ${gz(data)} gzip`);

// 4. Groups of functions that tend to be pulled in together.
const GROUPS = [
  ['std::function', /std::__2::__function::/],
  ['streams and locales', /locale|facet|ctype|codecvt|money_|time_get|time_put|num_get|num_put|basic_ios|stream|numpunct/],
  ['printf and scanf', /printf|scanf|fmt_fp|floatscan|pop_arg|vsn|strto[dfl]/],
  ['long double arithmetic', /^__[a-z]+tf[23]$|^__(extend|trunc)[a-z]+tf2$/],
  ['sorting', /__stable_sort|__inplace_merge|__insertion_sort|__sort\d?</],
  ['type information', /__cxxabiv1|dynamic_cast|type_info/],
  ['page exports', /^hw_/],
  ['other std::', /^(void |bool )?std::/],
];
const totals = GROUPS.map(([label]) => ({ label, count: 0, bytes: 0, gzip: 0 }));
for (const f of functions) {
  const g = GROUPS.findIndex(([, pattern]) => pattern.test(f.name));
  if (g < 0) continue;
  totals[g].count++;
  totals[g].bytes += f.bytes;
  totals[g].gzip += f.gzip;
}
console.log('\ngroup                     functions    bytes  gzip (sum of parts)');
for (const t of totals) console.log(`${t.label.padEnd(26)} ${String(t.count).padStart(8)} ${String(t.bytes).padStart(8)} ${String(t.gzip).padStart(6)}`);

console.log(`\nthe ${top} largest functions (bytes, gzip):`);
for (const f of [...functions].sort((a, b) => b.gzip - a.gzip).slice(0, top))
  console.log(`${String(f.bytes).padStart(7)} ${String(f.gzip).padStart(6)}  ${f.name.length > 150 ? f.name.slice(0, 147) + '...' : f.name}`);
