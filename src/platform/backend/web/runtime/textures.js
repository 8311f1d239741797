// Textures: the pictures the loader decoded, text drawn by the browser's fonts
// into canvases of its own, and tinted copies (white text and sprites multiplied
// by a colour, as the GPU backends tint them). A picture still on its way is a
// texture of its known size that draws nothing until it arrives.
'use strict';
(function (rt) {
  const MAX_TINTS = 8;
  const textures = new Map();  // id -> {src, w, h, tints}
  let measure = null;
  rt.textures = textures;

  function measurer() {
    if (!measure) measure = document.createElement('canvas').getContext('2d');
    return measure;
  }

  const expected = new Map();  // file -> {size: [w, h], ids: texture ids waiting for it}

  rt.pictureExpected = function (file, size) { expected.set(file, {size: size, ids: []}); };
  // The picture has arrived (or, as null, could not be read).
  rt.pictureArrived = function (file, picture) {
    const waiting = expected.get(file);
    expected.delete(file);
    if (picture) rt.images.set(file, picture);
    else if (waiting) console.warn('warning: picture not readable: ' + file.replace(/^\/assets\//, ''));
    if (!waiting || !picture) return;
    for (const id of waiting.ids) {
      const t = textures.get(id);
      if (t && !t.src) t.src = picture;
    }
  };

  rt.loadTexture = function (file, id) {
    rt.picturesAsked.push(file);
    const src = rt.images.get(file);
    if (src) {
      textures.set(id, {src: src, w: src.width, h: src.height, tints: new Map()});
      return [src.width, src.height];
    }
    const waiting = expected.get(file);
    if (!waiting) return null;
    waiting.ids.push(id);
    textures.set(id, {src: null, w: waiting.size[0], h: waiting.size[1], tints: new Map()});
    return waiting.size.slice();
  };
  rt.freeTexture = function (id) { textures.delete(id); };
  // The files of the pictures asked for so far, for the browser test.
  rt.picturesAsked = [];

  function textMetrics(size, bold) {
    const m = measurer();
    m.font = rt.font(size, bold);
    const box = m.measureText('中Mg');
    const ascent = box.fontBoundingBoxAscent !== undefined ? box.fontBoundingBoxAscent : size * 0.88;
    const descent = box.fontBoundingBoxDescent !== undefined ? box.fontBoundingBoxDescent : size * 0.28;
    return [ascent, descent];
  }
  rt.textWidth = function (text, size, bold) {
    const m = measurer();
    m.font = rt.font(size, bold);
    return m.measureText(text).width;
  };
  rt.lineHeight = function (size, bold) {
    const m = textMetrics(size, bold);
    return m[0] + m[1];
  };
  rt.textTexture = function (text, size, bold, id) {
    const metrics = textMetrics(size, bold);
    const m = measurer();
    m.font = rt.font(size, bold);
    const w = Math.max(1, Math.ceil(m.measureText(text).width) + (bold ? 1 : 0));
    const h = Math.max(1, Math.ceil(metrics[0] + metrics[1]));
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const g = c.getContext('2d');
    g.font = rt.font(size, bold);
    g.fillStyle = '#fff';
    g.textBaseline = 'alphabetic';
    g.fillText(text, 0, Math.round(metrics[0]));
    textures.set(id, {src: c, w: w, h: h, tints: new Map()});
    return [w, h];
  };

  rt.tinted = function (t, rgb) {
    let c = t.tints.get(rgb);
    if (c) return c;
    if (t.tints.size >= MAX_TINTS) t.tints.clear();
    c = document.createElement('canvas');
    c.width = t.w;
    c.height = t.h;
    const g = c.getContext('2d');
    g.drawImage(t.src, 0, 0);
    g.globalCompositeOperation = 'multiply';
    g.fillStyle = rt.rgba(rgb | 0xff000000);
    g.fillRect(0, 0, t.w, t.h);
    g.globalCompositeOperation = 'destination-in';
    g.drawImage(t.src, 0, 0);
    t.tints.set(rgb, c);
    return c;
  };
})(window['mpRuntime']);
