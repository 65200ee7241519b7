// The page's side of the browser backend, bundled ahead of the compiled game
// (emcc --pre-js, the files in the order cmake/Web.cmake lists them): this
// one opens `Module.hw`, which the C++ side calls (engine/web/WebPlatform.cpp)
// and which the other files fill, each with one concern. They call the
// exported `_hw_*` functions back; the codes both sides pass are HW_CONTRACT
// (generated from engine/web/WebContract.txt).
// (No destructuring in these files: the toolchain's script minifier drops it.)

Module.hw = (function () {
  'use strict';

  const hw = {};
  const decoder = new TextDecoder('utf-8');

  hw.contract = HW_CONTRACT;
  // The page's canvas and its 2D context, from hw.init on.
  hw.canvas = null;
  hw.ctx = null;
  // True once the game runs frames (after main).
  hw.started = false;

  hw.exported = function (name) { return Module['_' + name]; };

  // UTF-8 bytes of the game's memory as a string.
  hw.text = function (ptr, length) { return decoder.decode(HEAPU8.subarray(ptr, ptr + length)); };

  // A string handed to C++, which frees it.
  hw.newString = function (s) {
    const size = lengthBytesUTF8(s) + 1;
    const ptr = Module._malloc(size);
    stringToUTF8(s, ptr, size);
    return ptr;
  };

  // Calls an exported function with a string, freed after the call.
  hw.withString = function (name, s) {
    const ptr = hw.newString(s);
    try {
      return hw.exported(name)(ptr);
    } finally {
      Module._free(ptr);
    }
  };

  // What each file sets up once the canvas is there, in the files' order.
  const setUps = [];
  hw.onInit = function (setUp) { setUps.push(setUp); };

  hw.init = function () {
    hw.initAt = performance.now();
    hw.canvas = document.getElementById('game');
    setUps.forEach(function (setUp) { setUp(); });
  };

  return hw;
})();
