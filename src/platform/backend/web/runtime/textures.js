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
      if (t && !t.src) {
        t.src = picture;
        t.w = picture.width;
        t.h = picture.height;
      }
    }
  };

  rt.loadTexture = function (file, id) {
    rt.picturesAsked.push(file);
    const src = rt.images.get(file);
    if (src) {
      textures.set(id, {src: src, w: src.width, h: src.height, tints: new Map()});
      // The program lays pictures out by their files' sizes; one served smaller
      // than its file is drawn over the same area.
      const size = rt.pictureSizes.get(file);
      return size ? size.slice() : [src.width, src.height];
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

  // Text is measured at one size and scaled: widths and heights grow in
  // proportion to the size (to a few thousandths of a pixel), while every new
  // size the browser measures at costs it a few milliseconds of font set-up.
  const MEASURE_SIZE = 100;
  let measureFont = null;
  function measuring(bold) {
    const m = measurer();
    const font = rt.font(MEASURE_SIZE, bold);
    if (measureFont !== font) {
      m.font = font;
      measureFont = font;
    }
    return m;
  }
  const metrics = new Map();  // bold -> [ascent, descent] at MEASURE_SIZE
  function textMetrics(size, bold) {
    let at = metrics.get(bold);
    if (!at) {
      const box = measuring(bold).measureText('中Mg');
      at = [box.fontBoundingBoxAscent !== undefined ? box.fontBoundingBoxAscent : MEASURE_SIZE * 0.88,
        box.fontBoundingBoxDescent !== undefined ? box.fontBoundingBoxDescent : MEASURE_SIZE * 0.28];
      metrics.set(bold, at);
    }
    return [at[0] * size / MEASURE_SIZE, at[1] * size / MEASURE_SIZE];
  }
  rt.textWidth = function (text, size, bold) {
    return measuring(bold).measureText(text).width * size / MEASURE_SIZE;
  };
  rt.lineHeight = function (size, bold) {
    const m = textMetrics(size, bold);
    return m[0] + m[1];
  };
  rt.textTexture = function (text, size, bold, id) {
    const box = textMetrics(size, bold);
    const w = Math.max(1, Math.ceil(rt.textWidth(text, size, bold)) + (bold ? 1 : 0));
    const h = Math.max(1, Math.ceil(box[0] + box[1]));
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const g = c.getContext('2d');
    // Drawn at the measuring size, scaled: the same outlines at the size asked
    // for, without setting up the font at yet another size.
    g.font = rt.font(MEASURE_SIZE, bold);
    g.fillStyle = '#fff';
    g.textBaseline = 'alphabetic';
    const k = size / MEASURE_SIZE;
    g.setTransform(k, 0, 0, k, 0, Math.round(box[0]));
    g.fillText(text, 0, 0);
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
