// The browser build's float <charconv> shim, compiled with Debian's em++
// and run in node (the game stores and reads its settings' floats through it).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

test('float to_chars and from_chars of the shim match the standard library', () => {
  const dir = mkdtempSync(join(tmpdir(), 'halcyra-compat-'));
  try {
    const out = join(dir, 'check.js');
    execFileSync('em++', ['-std=c++20', '-O1', '-isystem', join(here, '..', '..', 'engine', 'web', 'compat'), join(here, 'compat_check.cpp'),
      '-o', out, '-sENVIRONMENT=node', '-sSINGLE_FILE=1'],
    { env: { ...process.env, NODE_PATH: '/usr/share/nodejs', EM_FROZEN_CACHE: '1' }, stdio: 'pipe' });
    let output = '';
    let status = 0;
    try {
      output = execFileSync('node', [out], { encoding: 'utf8' });
    } catch (e) {
      output = String(e.stdout);
      status = e.status;
    }
    assert.equal(status, 0, output);
    assert.match(output, /^0 mismatches$/m);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
