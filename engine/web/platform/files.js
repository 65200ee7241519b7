// Files from the player (dropped on the page or picked in the file chooser),
// and files served beside the game that it asks for.
(function (hw) {
  'use strict';

  // Files are read (never more than the game takes, plus one byte) and
  // handed over in the order they came.
  let reading = Promise.resolve();
  function receive(files) {
    const limit = hw.exported('hw_received_file_limit')();
    Array.prototype.forEach.call(files, function (file) {
      reading = reading.then(function () { return file.slice(0, limit + 1).arrayBuffer(); })
        .then(function (buffer) { handOver(file.name, new Uint8Array(buffer), 0); },
          function (e) {
            console.warn('"' + file.name + '" could not be read: ' + e);
            handOver(file.name, new Uint8Array(0), 1);
          });
    });
  }

  function handOver(name, bytes, unreadable) {
    const n = hw.newString(name);
    const data = Module._malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, data);
    hw.exported('hw_file_received')(n, data, bytes.length, unreadable);
    Module._free(data);
    Module._free(n);
  }

  function carriesFiles(e) {
    return !!(e.dataTransfer && Array.prototype.indexOf.call(e.dataTransfer.types || [], 'Files') >= 0);
  }

  // A file dragged over the page is the game's, never a page the browser
  // would open in its place.
  hw.onInit(function () {
    window.addEventListener('dragover', function (e) {
      if (!carriesFiles(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
    });
    window.addEventListener('drop', function (e) {
      if (!carriesFiles(e)) return;
      e.preventDefault();
      receive(e.dataTransfer.files);
    });
  });

  // Files served beside the game, asked for by name (the language texts).
  // The page may have started fetching some while the code loaded
  // (Module.earlyFiles: name -> promise of an ArrayBuffer, or null when it
  // could not); main waits for those (hw.earlyFilesReady), so they are
  // answered at once.
  const early = {};
  const EARLY_WAIT_MS = 3000;
  const earlyNames = Object.keys(Module.earlyFiles || {});
  hw.earlyFilesReady = Promise.race([
    Promise.all(earlyNames.map(function (name) {
      return Promise.resolve(Module.earlyFiles[name]).then(function (buffer) {
        early[name] = buffer ? new Uint8Array(buffer) : null;
      }, function () { early[name] = null; });
    })),
    new Promise(function (resolve) { setTimeout(resolve, EARLY_WAIT_MS); }),
  ]);

  function answerPageFile(id, bytes) {
    const data = bytes ? Module._malloc(Math.max(1, bytes.length)) : 0;
    if (bytes) HEAPU8.set(bytes, data);
    hw.exported('hw_page_file')(id, data, bytes ? bytes.length : -1);
    if (data) Module._free(data);
  }

  hw.fetchPageFile = function (id, name) {
    const held = early[name];
    delete early[name];
    if (held) {
      answerPageFile(id, held);
      return;
    }
    fetch(name, { credentials: 'same-origin' })
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      })
      .then(function (buffer) { answerPageFile(id, new Uint8Array(buffer)); }, function (e) {
        console.warn('"' + name + '" could not be fetched: ' + e);
        answerPageFile(id, null);
      });
  };

  let chooser = null;
  hw.chooseFiles = function (extension) {
    if (!chooser) {
      chooser = document.createElement('input');
      chooser.type = 'file';
      chooser.multiple = true;
      chooser.style.display = 'none';
      chooser.addEventListener('change', function () {
        const files = Array.prototype.slice.call(chooser.files);
        chooser.value = '';
        receive(files);
      });
      document.body.appendChild(chooser);
    }
    chooser.accept = extension;
    chooser.click();
  };
})(Module.hw);
