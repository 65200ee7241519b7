// Fonts and text measuring: the Latin web font loaded before the first
// measurement, every face touched once early, and the measuring context.
(function (hw) {
  'use strict';

  // Open Sans (a subset bundled as a web font) for Latin text; Han
  // characters in the shapes of the language the game's texts are in
  // (Simplified Chinese unless the game says Japanese), that language's CJK
  // fonts named first so the browser never falls back to another variant;
  // emoji from the platform's colour font.
  const LATIN = '"Bundled Sans"';
  const CJK = {
    'zh-Hans': '"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "PingFang SC", "Hiragino Sans GB", ' +
      '"Microsoft YaHei", "Droid Sans Fallback"',
    'ja': '"Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", "Hiragino Sans", "Hiragino Kaku Gothic ProN", ' +
      '"Yu Gothic", "Meiryo", "Droid Sans Fallback"',
  };
  const EMOJI = '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji"';
  let textLanguage = 'zh-Hans';
  let FAMILY = LATIN + ', ' + CJK[textLanguage] + ', ' + EMOJI + ', sans-serif';
  hw.EMOJI_FAMILY = EMOJI + ', ' + CJK['zh-Hans'] + ', sans-serif';
  const REFERENCE_SIZE = 100;
  const fontCache = new Map();
  let measureCtx = null;

  hw.fontFor = function (size) {
    let f = fontCache.get(size);
    if (!f) {
      f = size + 'px ' + FAMILY;
      if (fontCache.size > 512) fontCache.clear();
      fontCache.set(size, f);
    }
    return f;
  };

  // Han characters in the game's shapes whatever the phone's own language
  // (a browser falls back to its CJK font by language): the canvas says
  // which language its text is in.
  hw.simplifiedChinese = function (c) {
    if (c && 'lang' in c) c.lang = textLanguage;
    return c;
  };

  hw.setTextLanguage = function (tag) {
    if (!(tag in CJK) || tag === textLanguage) return;
    textLanguage = tag;
    FAMILY = LATIN + ', ' + CJK[tag] + ', ' + EMOJI + ', sans-serif';
    fontCache.clear();
    if (hw.canvas) hw.canvas.lang = tag;
    hw.simplifiedChinese(hw.ctx);
    if (measureCtx) {
      measureCtx.canvas.lang = tag;
      hw.simplifiedChinese(measureCtx);
      measureCtx.font = hw.fontFor(REFERENCE_SIZE);
    }
  };

  // The Latin web font must be in before the first measurement, or the
  // layout would be measured with another font than it is drawn with.
  hw.loadFonts = function () {
    if (!('fonts' in document) || typeof FontFace !== 'function') return Promise.resolve();
    const face = new FontFace('Bundled Sans', 'url(open-sans.woff2) format("woff2")',
      { unicodeRange: 'U+0000-024F, U+2000-206F, U+20AC, U+2122' });
    document.fonts.add(face);
    return face.load().catch(function (e) { console.warn('Open Sans could not be loaded: ' + e); })
      .then(warmUpFonts);
  };

  // The browser finds and opens a platform font the first time a text needs
  // it, which takes milliseconds: the bundled face is touched once while the
  // game's code is still compiling, the CJK and emoji faces (which a Latin
  // start screen does not draw) once the first frame is out, when the page
  // is idle or a finger is down, before the screen that needs them.
  // Drawing each once also decodes the colour emoji font's pictures.
  function warmUpFonts() {
    warmUp('Abc', FAMILY);
  }
  let warmedLater = false;
  hw.warmUpOtherFonts = function () {
    if (warmedLater) return;
    warmedLater = true;
    warmUp('中文 \u2699\uFE0F\u{1F4AC}', FAMILY);
    warmUp('\u{1F3C0}', hw.EMOJI_FAMILY);
  };
  function warmUp(text, family) {
    const w = document.createElement('canvas');
    w.width = w.height = 64;
    const c = hw.simplifiedChinese(w.getContext('2d'));
    if (!c) return;
    c.font = '48px ' + family;
    c.fillText(text, 0, 48);
  }

  hw.lineHeightRatio = 1.362;
  hw.ascentRatio = 1.069;

  hw.onInit(function () {
    const m = document.createElement('canvas');
    m.width = m.height = 1;
    m.lang = 'zh-Hans';
    measureCtx = hw.simplifiedChinese(m.getContext('2d'));
    measureCtx.font = hw.fontFor(REFERENCE_SIZE);
    const metrics = measureCtx.measureText('Hg');
    const ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
    if (ascent > 0 && descent > 0) {
      hw.ascentRatio = ascent / REFERENCE_SIZE;
      hw.lineHeightRatio = (ascent + descent) / REFERENCE_SIZE;
    } else {
      // Open Sans' own metrics.
      hw.ascentRatio = 1.069;
      hw.lineHeightRatio = 1.362;
    }
  });

  hw.measureText = function (ptr, length) {
    return measureCtx.measureText(hw.text(ptr, length)).width;
  };
})(Module.hw);
