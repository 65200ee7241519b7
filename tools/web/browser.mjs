// Starts Debian's Chromium headless through puppeteer-core (no browser of
// its own is ever downloaded), with a fresh profile that is removed again.
import puppeteer from 'puppeteer-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

export async function launchBrowser(extraArgs = []) {
  const profile = await mkdtemp(join(tmpdir(), 'halcyra-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps', '--mute-audio',
    '--autoplay-policy=no-user-gesture-required',
    `--user-data-dir=${profile}`,
    ...extraArgs,
  ];
  // Chromium's sandbox cannot start as root; only then is it turned off.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args,
    ignoreDefaultArgs: ['--enable-automation'],
    userDataDir: profile,
    protocolTimeout: 60000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try { await close(); } finally { await rm(profile, { recursive: true, force: true }); }
  };
  return browser;
}
