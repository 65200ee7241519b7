// The start: the early-compiled game instantiated, the font, the store and
// the early files read while it compiles, then main, then the first frame.

// The page started compiling the game's code (Module.wasmFile) before this
// script was read: the compiled module is instantiated here. Without it (an
// older browser, or the early compile failed) the usual fetch and compile of
// the runtime runs.
if (Module.compiledWasm) {
  Module.instantiateWasm = function (imports, receive) {
    const fallBack = function (reason) {
      console.warn('The early compile of the game failed (' + reason + '); compiling again');
      fetch(Module.wasmFile, { credentials: 'same-origin' })
        .then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { receive(result.instance, result.module); }, function (e) { abort(e); });
    };
    Module.compiledWasm.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
    }, fallBack).catch(function (e) { abort(e); });
    return {};
  };
}

// The font loads while the game's code compiles; main waits for both.
Module.hw.fontsReady = Module.hw.loadFonts();
// The page names the key the game's store lives under.
if (Module.storeKey) Module.hw.prefetchStore(Module.storeKey);
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('fonts');
  Module.hw.fontsReady.then(function () {
    Module.hw.init();
    removeRunDependency('fonts');
  });
  // The files the page fetched beside the code (the player's language).
  addRunDependency('early files');
  Module.hw.earlyFilesReady.then(function () { removeRunDependency('early files'); });
});
Module.postRun = Module.postRun || [];
Module.postRun.push(function () { Module.hw.start(); });
