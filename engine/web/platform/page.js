// The page around the canvas: the live region a screen reader follows, the
// page's language, the cursor, and what the browser says of the device.
(function (hw) {
  'use strict';

  let live = null;
  let lastSaid = '';
  hw.announced = [];

  // A polite announcement; the same words twice in a row are said again
  // (a live region speaks only when its text changes).
  hw.announce = function (text) {
    if (!live) live = document.getElementById('live');
    if (!live || !text) return;
    hw.announced.push(text);
    if (hw.announced.length > 50) hw.announced.shift();
    if (text === lastSaid) text += '\u00A0';
    lastSaid = text;
    live.textContent = text;
  };

  hw.setLanguage = function (tag) {
    if (tag) document.documentElement.lang = tag;
  };

  hw.setCursor = function (hand) {
    if (hw.canvas) hw.canvas.style.cursor = hand ? 'pointer' : '';
  };

  function matches(query) { return !!(window.matchMedia && window.matchMedia(query).matches); }

  hw.hasTouch = function () { return (navigator.maxTouchPoints || 0) > 0 || matches('(any-pointer: coarse)'); };

  // The page's own address, without its query or its index file's name.
  hw.pageAddress = function () {
    const path = location.pathname;
    const index = '/index.html';
    return location.origin + (path.slice(-index.length) === index ? path.slice(0, 1 - index.length) : path);
  };

  hw.prefersReducedMotion = function () { return matches('(prefers-reduced-motion: reduce)'); };
})(Module.hw);
