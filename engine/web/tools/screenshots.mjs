// Screenshots of the browser build on a phone (390 x 844 at 3x, touch) and a
// desktop (1280 x 800), in each language asked for: the start screen, the
// settings, the first tutorial step, the players screen with names, the categories and a
// drawn card of a match. Nothing it makes is committed.
//   node engine/web/tools/screenshots.mjs OUT-DIR [LANG...]   (default: en zhHans)
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { DEVICES, Game, launchBrowser, serveBundle } from '../test/harness.mjs';

const [out = 'build/screenshots/web', ...langs] = process.argv.slice(2);
const languages = langs.length ? langs : ['en', 'zhHans'];
const NAMES = { en: ['Ana', 'Bartholomew the Great'], zhHans: ['王小明', '李华'], es: ['Ana', 'Íñigo'], fr: ['Zoë', 'François'] };

await mkdir(out, { recursive: true });
const server = await serveBundle();
const browser = await launchBrowser();
try {
  for (const lang of languages) {
    for (const device of Object.keys(DEVICES)) {
      const shot = (game, name) => game.page.screenshot({ path: join(out, `${name}-${device}-${lang}.png`) });
      const fresh = await browser.createBrowserContext();
      let game = await Game.open(fresh, { device, store: { 'settings/language': lang } });
      await shot(game, 'start');
      await game.tap('Canvas/Settings');
      await shot(game, 'settings');
      await game.back();
      await game.tap('Canvas/Buttons/SinglePlayer');
      await shot(game, 'tutorial');
      await fresh.close();

      const played = await browser.createBrowserContext();
      game = await Game.open(played, {
        device,
        store: { 'settings/language': lang, 'misc/tutorialdone': 'yes', 'misc/numappstarts': 3, 'misc/version': '1.0.0' },
      });
      await game.tap('Canvas/Buttons/Multiplayer');
      for (const name of NAMES[lang] || NAMES.en) {
        await game.tap('Canvas/Players/AddPlayer');
        await game.type(name);
        if (name === (NAMES[lang] || NAMES.en)[0]) await shot(game, 'name-entry');
        await game.tap('Canvas/Overlay/Panel/Ok');
      }
      await shot(game, 'players');
      await game.tap('Canvas/Next');
      await shot(game, 'categories');
      await game.tap('Canvas/Next');
      await game.tap('Canvas/CardOverlay/Card/Flipper/CardFront');
      await shot(game, 'card');
      if (game.errors.length) console.error(game.errors.join('\n'));
      await played.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`screenshots in ${out}`);
