// Drawing: the engine's draw list (HW_CONTRACT.COMMAND.WORDS words a
// command) onto the canvas, and the emoji pictures it draws from.
(function (hw) {
  'use strict';

  const WORDS = HW_CONTRACT.COMMAND.WORDS;
  const KIND = HW_CONTRACT.KIND;
  // Emoji pictures are this many picture pixels a side for the game (what
  // its source rectangles count in), drawn once at more device pixels on
  // dense screens so a card's picture stays sharp.
  const PICTURE_SIDE = 192;
  const PICTURE_MAX_SIDE = 384;
  const pictures = new Map();
  let tint = null;

  function rgba(r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
  }

  function roundedRect(c, x, y, w, h, r) {
    if (c.roundRect) { c.roundRect(x, y, w, h, r); return; }
    c.moveTo(x + r, y);
    c.arcTo(x + w, y, x + w, y + h, r);
    c.arcTo(x + w, y + h, x, y + h, r);
    c.arcTo(x, y + h, x, y, r);
    c.arcTo(x, y, x + w, y, r);
    c.closePath();
  }

  // A picture multiplied by a colour: drawn on a scratch canvas, tinted by
  // multiplying, and cut back to the picture's own alpha.
  function tinted(image, sx, sy, sw, sh, w, h, r, g, b) {
    if (!tint) tint = document.createElement('canvas');
    const tw = Math.max(1, Math.ceil(w)), th = Math.max(1, Math.ceil(h));
    if (tint.width < tw || tint.height < th) { tint.width = Math.max(tint.width, tw); tint.height = Math.max(tint.height, th); }
    const t = tint.getContext('2d');
    t.globalCompositeOperation = 'copy';
    t.drawImage(image, sx, sy, sw, sh, 0, 0, tw, th);
    t.globalCompositeOperation = 'multiply';
    t.fillStyle = rgba(r, g, b, 1);
    t.fillRect(0, 0, tw, th);
    t.globalCompositeOperation = 'destination-in';
    t.drawImage(image, sx, sy, sw, sh, 0, 0, tw, th);
    t.globalCompositeOperation = 'source-over';
    return { image: tint, w: tw, h: th };
  }

  // When the first frame had been drawn, in ms since the navigation started.
  hw.firstFrameAt = 0;
  hw.drawFrame = function (ptr, count) {
    drawCommands(ptr, count);
    if (!hw.firstFrameAt) {
      hw.firstFrameAt = performance.now();
      // The page's own name and progress bar give way to the game.
      const splash = document.getElementById('splash');
      if (splash) splash.remove();
    }
  };

  function drawCommands(ptr, count) {
    const f = HEAPF32, n = HEAP32;
    hw.lastCount = count;
    const c = hw.ctx;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = '#101014';
    c.fillRect(0, 0, hw.canvas.width, hw.canvas.height);
    c.textBaseline = 'alphabetic';
    let depth = 0;
    let base = ptr >> 2;
    for (let i = 0; i < count; i++, base += WORDS) {
      const kind = n[base];
      if (kind === KIND.PUSH_CLIP) {
        c.save();
        depth++;
        c.beginPath();
        c.rect(f[base + 1], f[base + 2], f[base + 3], f[base + 4]);
        c.clip();
        continue;
      }
      if (kind === KIND.POP_CLIP) {
        if (depth > 0) { c.restore(); depth--; }
        continue;
      }
      const x = f[base + 1], y = f[base + 2], w = f[base + 3], h = f[base + 4];
      const r = f[base + 5], g = f[base + 6], b = f[base + 7], a = f[base + 8];
      if (a <= 0) continue;
      const rotation = f[base + 9];
      if (rotation !== 0) {
        const cx = f[base + 10], cy = f[base + 11];
        c.save();
        c.translate(cx, cy);
        c.rotate(rotation * Math.PI / 180);
        c.translate(-cx, -cy);
      }
      switch (kind) {
        case KIND.RECT:
          if (w > 0 && h > 0) { c.fillStyle = rgba(r, g, b, a); c.fillRect(x, y, w, h); }
          break;
        case KIND.ROUNDED: {
          if (w <= 0 || h <= 0) break;
          const radius = Math.min(f[base + 12], w / 2, h / 2);
          c.fillStyle = rgba(r, g, b, a);
          c.beginPath();
          roundedRect(c, x, y, w, h, Math.max(0, radius));
          c.fill();
          break;
        }
        case KIND.CIRCLE:
          if (w <= 0 || h <= 0) break;
          c.fillStyle = rgba(r, g, b, a);
          c.beginPath();
          c.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, Math.PI * 2);
          c.fill();
          break;
        case KIND.PICTURE: {
          const p = pictures.get(n[base + 13]);
          if (!p || w <= 0 || h <= 0) break;
          const k = p.width / PICTURE_SIDE;
          let sx = f[base + 14] * k, sy = f[base + 15] * k, sw = f[base + 16] * k, sh = f[base + 17] * k;
          if (!(sw > 0 && sh > 0)) { sx = 0; sy = 0; sw = p.width; sh = p.height; }
          c.globalAlpha = a;
          if (r >= 0.999 && g >= 0.999 && b >= 0.999) {
            c.drawImage(p, sx, sy, sw, sh, x, y, w, h);
          } else {
            const t = tinted(p, sx, sy, sw, sh, w, h, r, g, b);
            c.drawImage(t.image, 0, 0, t.w, t.h, x, y, w, h);
          }
          c.globalAlpha = 1;
          break;
        }
        case KIND.TEXT: {
          const size = f[base + 12];
          if (size <= 0) break;
          c.font = hw.fontFor(Math.round(size * 100) / 100);
          c.fillStyle = rgba(r, g, b, a);
          c.fillText(hw.text(n[base + 18], n[base + 19]), x, y + size * hw.ascentRatio);
          break;
        }
      }
      if (rotation !== 0) c.restore();
    }
    while (depth-- > 0) c.restore();
  }

  hw.createEmoji = function (handle, emoji) {
    const side = Math.min(PICTURE_MAX_SIDE, Math.max(PICTURE_SIDE, Math.round(PICTURE_SIDE * hw.pixelRatio() / 2)));
    const p = document.createElement('canvas');
    p.width = p.height = side;
    const c = p.getContext('2d');
    if (!c) return 0;
    c.font = Math.round(side * 0.8) + 'px ' + hw.EMOJI_FAMILY;
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    const m = c.measureText(emoji);
    // Centre the glyph's ink on the square.
    const top = m.actualBoundingBoxAscent, bottom = m.actualBoundingBoxDescent;
    const y = side / 2 + (top - bottom) / 2;
    c.fillText(emoji, side / 2, isFinite(y) ? y : side / 2);
    pictures.set(handle, p);
    return PICTURE_SIDE;
  };

  hw.deletePicture = function (handle) { pictures.delete(handle); };

  // The canvas as it shows now, as PNG bytes the game frees.
  hw.canvasPng = function (lengthPtr) {
    HEAP32[lengthPtr >> 2] = 0;
    let url = '';
    try { url = hw.canvas.toDataURL('image/png'); } catch (e) { return 0; }
    const comma = url.indexOf(',');
    if (url.lastIndexOf('data:image/png', 0) !== 0 || comma < 0) return 0;
    const binary = atob(url.slice(comma + 1));
    const ptr = Module._malloc(binary.length);
    if (!ptr) return 0;
    for (let i = 0; i < binary.length; i++) HEAPU8[ptr + i] = binary.charCodeAt(i);
    HEAP32[lengthPtr >> 2] = binary.length;
    return ptr;
  };
})(Module.hw);
