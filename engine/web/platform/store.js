// The browser store: the game's stored settings under one localStorage key
// (engine/web/WebPreferences keeps their form).
(function (hw) {
  'use strict';

  const STORE = HW_CONTRACT.STORE;

  // The stored settings are read while the code compiles (opening the
  // browser's storage takes milliseconds); the game's first read takes them.
  let prefetched = null;
  hw.prefetchStore = function (key) {
    try {
      prefetched = { key: key, value: window.localStorage.getItem(key) };
    } catch (e) {
      prefetched = null;
    }
  };

  hw.storageGet = function (key, statePtr) {
    try {
      const early = prefetched && prefetched.key === key ? prefetched : null;
      prefetched = null;
      const v = early ? early.value : window.localStorage.getItem(key);
      HEAP32[statePtr >> 2] = v === null ? STORE.NOTHING : STORE.VALUE;
      return v === null ? 0 : hw.newString(v);
    } catch (e) {
      HEAP32[statePtr >> 2] = STORE.REFUSED;
      return 0;
    }
  };

  // Another tab of the game wrote the store: counted for the game, which
  // reads it again at its next frame (one is asked for at once).
  let storageChanges = 0;
  window.addEventListener('storage', (event) => {
    if (event.storageArea !== window.localStorage) return;
    storageChanges++;
    hw.requestFrame();
  });
  hw.storageChanges = () => storageChanges;

  hw.storageSet = function (key, value) {
    try {
      window.localStorage.setItem(key, value);
      return true;
    } catch (e) {
      return false;
    }
  };
})(Module.hw);
