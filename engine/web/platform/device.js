// The device's duties that the browser answers: the player's languages,
// links, the clipboard, and files offered to the player (share or download).
(function (hw) {
  'use strict';

  const OFFER = HW_CONTRACT.OFFER;

  hw.languages = function () {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return list.join('\n');
  };

  hw.openUrl = function (url) {
    const w = window.open(url, '_blank', 'noopener');
    return w !== null || url.startsWith('mailto:');
  };

  hw.copyText = function (value) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(value).catch(function () { /* the game keeps its own copy */ });
    }
  };

  // A file for the player: the share sheet when asked for and the browser
  // shares files, else (or when the sheet fails) a download with the text on
  // the clipboard. The game hears what happened (an OFFER code) once it is known.
  hw.shareFile = function (id, name, type, bytes, share, text, title) {
    const done = function (outcome) { hw.exported('hw_file_offered')(id, outcome); };
    const blob = new Blob([bytes], { type: type });
    const download = function () {
      try {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(blob);
        a.download = name;
        document.body.appendChild(a);
        a.click();
        setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 30000);
      } catch (e) {
        console.warn('The file could not be downloaded: ' + e);
        Promise.resolve().then(function () { done(OFFER.FAILED); });
        return;
      }
      if (!text || !navigator.clipboard || !navigator.clipboard.writeText) {
        Promise.resolve().then(function () { done(OFFER.DOWNLOADED); });
        return;
      }
      navigator.clipboard.writeText(text).then(function () { done(OFFER.DOWNLOADED_COPIED); },
        function () { done(OFFER.DOWNLOADED); });
    };
    if (share && navigator.share && navigator.canShare) {
      let data = null;
      try { data = { files: [new File([blob], name, { type: type })], text: text, title: title }; } catch (e) { data = null; }
      if (data && navigator.canShare(data)) {
        navigator.share(data).then(function () { done(OFFER.SHARED); }, function (e) {
          if (e && e.name === 'AbortError') done(OFFER.CANCELLED);
          else download();
        });
        return;
      }
    }
    download();
  };
})(Module.hw);
