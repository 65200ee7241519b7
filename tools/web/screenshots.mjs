// Screenshots of every screen of the browser build on a phone (390 x 844 at
// 3x, touch) and a desktop (1280 x 800), in each language asked for: the
// start screen and each tutorial step, settings with the language list,
// about with a licence text, feedback, the privacy agreement and its
// partners, the app list, players (add, edit with the colours, a long
// name), categories (with the rounds at their limits and the warning),
// the own cards list (empty, a few, many) and the editor with its picture
// chooser, a solo match (card, verdict, menu, the final score and the
// match-over bar), a pass-and-play match (hand-overs, current and final
// scores) and the colour chooser of the gallery. Nothing it makes is
// committed.
//   node tools/web/screenshots.mjs OUT-DIR [LANG...]   (default: en zhHans)
// ONLY=regex keeps the groups whose name matches (start, tutorial,
// settings, legal, players, categories, usercards, solo, multi, chooser);
// DEVICES="phone" keeps one device. SIZES="844x390 1920x1080" takes each
// screen in those windows instead, as a phone (touch, 3x) when its short
// side is at most 768 pixels and as a desktop otherwise; the files are
// then named NAME-WxH-LANG.png.
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { DEVICES, Game, launchBrowser, serveBundle } from '../../tests/web/harness.mjs';

const [out = 'build/screenshots/web', ...langs] = process.argv.slice(2);
const languages = langs.length ? langs : ['en', 'zhHans'];
const only = process.env.ONLY ? new RegExp(process.env.ONLY) : null;
const devices = process.env.DEVICES ? process.env.DEVICES.split(/\s+/) : Object.keys(DEVICES);
// [device, size, label] for every window to take.
const windows = process.env.SIZES
  ? process.env.SIZES.trim().split(/\s+/).map((s) => {
    const [width, height] = s.split('x').map(Number);
    return [Math.min(width, height) <= 768 ? 'phone' : 'desktop', { width, height }, s];
  })
  : devices.map((d) => [d, null, d]);

const NAMES = {
  en: ['Ana', 'Bartholomew the Great'],
  es: ['Ana', 'Íñigo Fernández'],
  fr: ['Zoë', 'François-Xavier'],
  zhHans: ['王小明', '李华'],
};
const OWN_CARDS = {
  en: [['We move to Lyon', 2001, 'kingdom', 'Family'], ['Grandma is born in a small village by the sea', 1931, 'pacifier', 'Family']],
  es: [['Nos mudamos a Sevilla', 2001, 'kingdom', 'Familia'], ['La abuela nace en un pequeño pueblo junto al mar', 1931, 'pacifier', 'Familia']],
  fr: [['Nous déménageons à Lyon', 2001, 'kingdom', 'Famille'], ['Grand-mère naît dans un petit village au bord de la mer', 1931, 'pacifier', 'Famille']],
  zhHans: [['我们搬到北京', 2001, 'kingdom', '家庭'], ['奶奶出生在海边的一个小村庄', 1931, 'pacifier', '家庭']],
};
const TYPED_CARD = { en: 'The 2026 school trip', es: 'El viaje escolar de 2026', fr: 'Le voyage scolaire de 2026', zhHans: '2026年的学校旅行' };

const CARD_FRONT = 'Canvas/CardOverlay/Card/Flipper/CardFront';
const CARD_BACK = 'Canvas/CardOverlay/Card/Flipper/CardBack';
const TOUCH_AREA = 'Canvas/CardOverlay/ImageOverlay';
const FIRST_GAP = 'Canvas/TimelineArea/Timeline/Scroll/Viewport/Content/SlotSelector/Selector';
const TUTORIAL_FINISH = 'Canvas/TutorialLayer/TutorialOverlay/PanelFinish/Panel/Paper';
const CHOOSER = 'Canvas/ColourChooser/Panel';
const CHOOSER_SECTION = 'Canvas/Scroll/Viewport/Content/Colour chooser';

const played = (lang, extra = {}) => ({
  'settings/language': lang, 'misc/tutorialdone': 'yes', 'misc/numappstarts': 7, 'misc/version': '1.0.0', ...extra,
});
const roster = (lang) => {
  const names = [...NAMES[lang], lang === 'zhHans' ? '张伟' : 'Maximiliankowalczykowski'];
  const colours = ['2ecc71', 'e67e22', 'b9bb00'];
  const entries = {};
  names.forEach((n, i) => { entries[`players/${i}/name`] = n; entries[`players/${i}/color`] = colours[i]; });
  return entries;
};
const ownCards = (lang, count = null) => {
  const entries = {};
  const rows = [...OWN_CARDS[lang], ['Apollo 11', 1969, 'moonlanding', 'Space'], ['Mars base opens', 2100, 'atom', 'Future']];
  const list = count == null ? rows : Array.from({ length: count }, (_, i) => [`${rows[i % 2][0]} ${i}`, 1000 + i * 3, ['book', 'tennis', 'film', 'atom'][i % 4], `${i % 5 + 1}`]);
  list.forEach(([d, y, icon, sub], i) => {
    entries[`usercards/${i}/description`] = d;
    entries[`usercards/${i}/year`] = y;
    entries[`usercards/${i}/icon`] = icon;
    entries[`usercards/${i}/subcategory`] = sub;
    entries[`usercards/${i}/selected`] = i === 2 ? 'no' : 'yes';
  });
  return entries;
};

// A drag up the middle of the canvas from `from` to `to` (shares of its
// height from the top), which scrolls a list in any window shape.
async function dragUp(game, from = 0.8, to = 0.15) {
  const size = await game.canvasSize();
  const a = await game.pagePoint(size.width / 2, size.height * from), b = await game.pagePoint(size.width / 2, size.height * to);
  await game.drag(a.x, a.y, b.x - a.x, b.y - a.y);
}

// Each group opens its own pages (fresh browser contexts) and takes its shots.
const GROUPS = {
  async start(open, shot, lang) {
    const game = await open({ 'settings/language': lang });
    await shot(game, 'start-fresh');
    const again = await open(played(lang));
    await shot(again, 'start');
  },

  async tutorial(open, shot, lang) {
    const game = await open({ 'settings/language': lang, 'misc/version': '1.0.0' });
    await game.tap('Canvas/Buttons/SinglePlayer');
    // The two gaps beside the card on the centre line: above and below it
    // upright, left and right of it when the timeline runs across.
    const canvas = await game.canvasSize();
    const line = 170 + (canvas.height - 170) / 2;
    const across = canvas.width > canvas.height;
    const older = across ? [canvas.width / 2 - 112, line] : [540, line - 180];
    const newer = across ? [canvas.width / 2 + 112, line] : [540, line + 180];
    const steps = [CARD_FRONT, CARD_FRONT, CARD_FRONT, CARD_FRONT, older, CARD_BACK, CARD_FRONT, newer, CARD_BACK];
    for (let i = 0; i < steps.length; i++) {
      await shot(game, `tutorial-step${i + 1}`);
      const step = steps[i];
      if (Array.isArray(step)) {
        const p = await game.pagePoint(step[0], step[1]);
        await game.tapAt(p.x, p.y);
        await game.rest();
      } else {
        await game.tap(step);
      }
    }
    await game.rest();
    await shot(game, 'tutorial-finish');
    await game.tap(`${TUTORIAL_FINISH}/Play`);
    await shot(game, 'tutorial-after');
  },

  async settings(open, shot, lang) {
    const game = await open(played(lang), '/?scene=Settings');
    await shot(game, 'settings');
    // Another language and back: the labels follow at once.
    const other = lang === 'fr' ? 'es' : 'fr';
    await game.tap(`Canvas/Languages/Language_${other}`);
    await shot(game, `settings-switched-to-${other}`);
    await game.tap(`Canvas/Languages/Language_${lang}`);
    await game.tap('Canvas/About');
    await shot(game, 'about');
    // Each credit's licence text (the entries after "This app uses:"; the
    // bug line above them opens the mail program instead).
    for (let i = 3; i < 12; i++) {
      const entry = `Canvas/List/Viewport/Content/Entry${i}`;
      if (!(await game.shown(entry)) || !(await game.text(entry)).includes('<color')) continue;
      await game.tap(entry);
      await shot(game, `about-licence${i}`);
      await dragUp(game, 0.78, 0.31);
      await shot(game, `about-licence${i}-scrolled`);
      await game.back();
    }
    // The list's end (the licences further down).
    await dragUp(game, 0.83, 0.16);
    await shot(game, 'about-scrolled');
  },

  async legal(open, shot, lang) {
    const feedback = await open(played(lang));
    await feedback.tap('Canvas/Feedback');
    await shot(feedback, 'feedback');
    const agreement = await open(played(lang), '/?scene=Agreement');
    await shot(agreement, 'agreement');
    await agreement.tap('Canvas/ChooseAds/Partners');
    await shot(agreement, 'agreement-partners');
    await agreement.back();
    await agreement.tap('Canvas/ChooseAds/NonPersonalized');
    await shot(agreement, 'agreement-chosen');
    const apps = await open(played(lang), '/?scene=Apps');
    await shot(apps, 'apps');
  },

  async players(open, shot, lang) {
    const one = await open(played(lang), '/?scene=Players');
    await shot(one, 'players-empty');
    await one.tap('Canvas/Players/AddPlayer');
    await one.type(NAMES[lang][0]);
    await shot(one, 'players-name-entry');
    await one.tap('Canvas/Overlay/Panel/Ok');
    await shot(one, 'players-one');

    const game = await open(played(lang, roster(lang)), '/?scene=Players');
    await shot(game, 'players');
    await game.tap('Canvas/Players/Player1');
    await shot(game, 'players-edit');
    await game.tap('Canvas/Overlay/Panel/Cancel');
    await game.tap('Canvas/Players/AddPlayer');
    await game.type('Abcdefghijklmnopqrstuvwxyz');
    await shot(game, 'players-name-limit');
  },

  async categories(open, shot, lang) {
    const game = await open(played(lang, { ...ownCards(lang), 'categories/cinema/selected': 'no', 'settings/numrounds': 5 }), '/?scene=Categories');
    await shot(game, 'categories');
    const max = await open(played(lang, { 'settings/numrounds': 24 }), '/?scene=Categories');
    await shot(max, 'categories-rounds-max');
    const none = {};
    for (const c of ['art', 'cinema', 'sciencetechnology', 'sports', 'celebrities', 'war']) none[`categories/${c}/selected`] = 'no';
    const warning = await open(played(lang, none), '/?scene=Categories');
    await shot(warning, 'categories-warning');
  },

  async usercards(open, shot, lang) {
    const empty = await open(played(lang), '/?scene=UserCardList');
    await shot(empty, 'usercards-empty');
    const many = await open(played(lang, ownCards(lang, 40)), '/?scene=UserCardList');
    await shot(many, 'usercards-many');
    let game = await open(played(lang, ownCards(lang)), '/?scene=UserCardList');
    await shot(game, 'usercards');
    await game.tap('Canvas/List/Viewport/Content/Card1/Edit');
    await shot(game, 'usercard-stored');
    const fresh = await open(played(lang, ownCards(lang)), '/?scene=UserCardList');
    // A low window shows the add button at the list's end only when scrolled.
    if (!(await fresh.shown('Canvas/List/Viewport/Content/AddCard'))) {
      const list = await fresh.find('Canvas/List/Viewport');
      await fresh.drag(list.x, list.y, 0, -list.y / 2);
    }
    await fresh.tap('Canvas/List/Viewport/Content/AddCard');
    game = fresh;
    await shot(game, 'usercard-new');
    await game.tap('Canvas/Description');
    await game.type(TYPED_CARD[lang]);
    await game.tap('Canvas/Subcategory');
    await shot(game, 'usercard-typing');
    await game.type(lang === 'zhHans' ? '学校' : 'School');
    await game.page.keyboard.press('Enter');
    await game.rest();
    await shot(game, 'usercard-hint-year');
    for (let i = 0; i < 6; i++) await game.tap('Canvas/Year/Plus');
    await shot(game, 'usercard-hint-notdealt');
    await game.tap('Canvas/Icon');
    await shot(game, 'usercard-icons');
  },

  async solo(open, shot, lang) {
    const game = await open(played(lang, { 'settings/numrounds': 2 }), '/?scene=Game');
    await shot(game, 'solo-first-card');
    await game.tap(CARD_FRONT);
    await shot(game, 'solo-card');
    await game.tap(CARD_FRONT);
    await shot(game, 'solo-minimised');
    await game.tap(FIRST_GAP);
    await shot(game, 'solo-verdict');
    await game.tap(CARD_BACK);
    await game.tap('Canvas/Header/MenuButton');
    await shot(game, 'solo-menu');
    await game.tap('Canvas/MenuOverlay/Panel/Resume');
    await game.tap(CARD_FRONT);
    await game.tap(FIRST_GAP);
    await shot(game, 'solo-verdict2');
    await game.tap(CARD_BACK);
    await new Promise((r) => setTimeout(r, 1000));
    await game.rest();
    await shot(game, 'solo-score');
    await game.tap('Canvas/ScoreOverlay/Panel/Ok');
    await new Promise((r) => setTimeout(r, 500));
    await game.rest();
    await shot(game, 'solo-over');
  },

  async multi(open, shot, lang) {
    const game = await open(played(lang, { ...roster(lang), 'settings/numrounds': 2 }));
    await game.tap('Canvas/Buttons/Multiplayer');
    await game.tap('Canvas/Next');
    await game.tap('Canvas/Next');
    const turn = async () => {
      await game.tap(TOUCH_AREA);
      await game.tap(CARD_FRONT);
      await game.tap(FIRST_GAP);
      await game.tap(CARD_BACK);
    };
    await game.tap(CARD_FRONT);
    await shot(game, 'multi-handover-first');
    await turn();
    await shot(game, 'multi-handover');
    await game.tap('Canvas/Header/ScoreButton');
    await shot(game, 'multi-current-scores');
    await game.tap('Canvas/ScoreOverlay/Panel/Ok');
    // Leaving a match under way asks first.
    await game.tap('Canvas/Header/MenuButton');
    await game.tap('Canvas/MenuOverlay/Panel/Quit');
    await shot(game, 'multi-leave-confirm');
    await game.back();
    if (await game.shown('Canvas/MenuOverlay/Panel/Resume')) await game.tap('Canvas/MenuOverlay/Panel/Resume');
    await game.tap(TOUCH_AREA);
    await game.tap(CARD_FRONT);
    await shot(game, 'multi-select');
    await game.tap(FIRST_GAP);
    await game.tap(CARD_BACK);
    for (let i = 0; i < 4; i++) await turn();
    await new Promise((r) => setTimeout(r, 1000));
    await game.rest();
    await shot(game, 'multi-final-scores');
  },

  async chooser(open, shot, lang) {
    const game = await open(played(lang), '/?scene=Gallery');
    for (let i = 0; i < 6; i++) {
      await dragUp(game, 0.88, 0.1);
    }
    await shot(game, 'chooser-section');
    await game.tap(`${CHOOSER_SECTION}/Tabs`);
    await shot(game, 'chooser-tabs');
    await game.tap(`${CHOOSER}/Area/Body/Scroll/Viewport/StockContent/Swatch4`);
    await game.tap(`${CHOOSER}/Area/TabHeader/TabCustom`);
    await shot(game, 'chooser-custom');
    await game.tap(`${CHOOSER}/Ok`);
    await game.tap(`${CHOOSER_SECTION}/Swatches`);
    await shot(game, 'chooser-swatches');
  },
};

await mkdir(out, { recursive: true });
const server = await serveBundle();
const browser = await launchBrowser();
let failures = 0;
try {
  for (const lang of languages) {
    for (const [device, size, label] of windows) {
      for (const [group, take] of Object.entries(GROUPS)) {
        if (only && !only.test(group)) continue;
        const contexts = [];
        const games = [];
        const open = async (store, path = '/') => {
          const context = await browser.createBrowserContext();
          contexts.push(context);
          const game = await Game.open(context, { device, store, path, size });
          games.push(game);
          return game;
        };
        const shot = (game, name) => game.page.screenshot({ path: join(out, `${name}-${label}-${lang}.png`) });
        try {
          await take(open, shot, lang);
        } catch (e) {
          failures++;
          console.error(`${group} ${label} ${lang}: ${e.message}`);
        } finally {
          for (const g of games) {
            if (g.errors.length) console.error(`${group} ${label} ${lang}: page threw: ${g.errors.join('; ')}`);
          }
          for (const c of contexts) await c.close();
        }
      }
    }
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`screenshots in ${out}`);
if (failures) process.exitCode = 1;
