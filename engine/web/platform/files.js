// Files from the player: dropped on the page or picked in the file chooser.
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
