// The page side of the web backend: the canvas and its 2D drawing, the
// browser's fonts, one pointer from touch and mouse, WebAudio, localStorage
// and vibration. The program reaches it through mp-backend.js; the loader
// fills `images`, `buffers` and `streams` before the program starts.
'use strict';
(function () {
  // Chinese first: the system CJK faces of phones and desktops, then any sans.
  const FONTS = '"PingFang SC", "Hiragino Sans GB", "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", ' +
    '"Microsoft YaHei", "WenQuanYi Micro Hei", sans-serif';
  // The game is a portrait one: wider screens get bands at the sides.
  const MAX_ASPECT = 9 / 16;
  const MAX_TINTS = 8;

  const rt = {
    images: new Map(),   // file -> ImageBitmap or image element
    buffers: new Map(),  // file -> AudioBuffer
    streams: new Map(),  // file -> URL of a file that streams (music)
    visibilityEpoch: 0,
    firstFrameMs: null,
    canvas: null,
    ctx: null,
    onFirstFrame: null,
  };
  const textures = new Map();  // id -> {src, w, h, tints}
  const pointer = [];          // [action, x, y, ...] waiting for the next frame
  let activePointer = null;
  let measure = null;

  function rgba(c) {
    return 'rgba(' + (c & 255) + ',' + ((c >>> 8) & 255) + ',' + ((c >>> 16) & 255) + ',' + ((c >>> 24) / 255) + ')';
  }
  function font(size, bold) { return (bold ? 'bold ' : '') + size + 'px ' + FONTS; }

  // ---- canvas and layout
  function layout() {
    const canvas = rt.canvas;
    if (!canvas) return;
    const vw = Math.max(1, window.innerWidth), vh = Math.max(1, window.innerHeight);
    const w = Math.min(vw, Math.floor(vh * MAX_ASPECT));
    const dpr = window.devicePixelRatio || 1;
    canvas.style.width = w + 'px';
    canvas.style.height = vh + 'px';
    canvas.style.left = Math.floor((vw - w) / 2) + 'px';
    const bw = Math.max(1, Math.round(w * dpr)), bh = Math.max(1, Math.round(vh * dpr));
    if (canvas.width !== bw || canvas.height !== bh) {
      canvas.width = bw;
      canvas.height = bh;
    }
  }

  rt.attach = function (canvas) {
    rt.canvas = canvas;
    rt.ctx = canvas.getContext('2d', {alpha: false});
    measure = document.createElement('canvas').getContext('2d');
    layout();
    window.addEventListener('resize', layout);
    window.addEventListener('orientationchange', layout);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);
    attachPointer(canvas);
    document.addEventListener('visibilitychange', onVisibility);
  };
  rt.outputSize = function () { return [rt.canvas.width, rt.canvas.height]; };
  rt.firstFrame = function () {
    rt.firstFrameMs = performance.now();
    if (rt.onFirstFrame) rt.onFirstFrame();
  };

  // ---- textures
  rt.loadTexture = function (file, id) {
    const src = rt.images.get(file);
    if (!src) return null;
    textures.set(id, {src: src, w: src.width, h: src.height, tints: new Map()});
    return [src.width, src.height];
  };
  function textMetrics(size, bold) {
    measure.font = font(size, bold);
    const m = measure.measureText('中Mg');
    const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : size * 0.88;
    const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : size * 0.28;
    return [ascent, descent];
  }
  rt.textWidth = function (text, size, bold) {
    measure.font = font(size, bold);
    return measure.measureText(text).width;
  };
  rt.lineHeight = function (size, bold) {
    const m = textMetrics(size, bold);
    return m[0] + m[1];
  };
  rt.textTexture = function (text, size, bold, id) {
    const m = textMetrics(size, bold);
    measure.font = font(size, bold);
    const w = Math.max(1, Math.ceil(measure.measureText(text).width) + (bold ? 1 : 0));
    const h = Math.max(1, Math.ceil(m[0] + m[1]));
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const g = c.getContext('2d');
    g.font = font(size, bold);
    g.fillStyle = '#fff';
    g.textBaseline = 'alphabetic';
    g.fillText(text, 0, Math.round(m[0]));
    textures.set(id, {src: c, w: w, h: h, tints: new Map()});
    return [w, h];
  };
  rt.freeTexture = function (id) { textures.delete(id); };

  // A texture multiplied by a colour, as the GPU backends tint white text and sprites.
  function tinted(t, rgb) {
    let c = t.tints.get(rgb);
    if (c) return c;
    if (t.tints.size >= MAX_TINTS) t.tints.clear();
    c = document.createElement('canvas');
    c.width = t.w;
    c.height = t.h;
    const g = c.getContext('2d');
    g.drawImage(t.src, 0, 0);
    g.globalCompositeOperation = 'multiply';
    g.fillStyle = rgba(rgb | 0xff000000);
    g.fillRect(0, 0, t.w, t.h);
    g.globalCompositeOperation = 'destination-in';
    g.drawImage(t.src, 0, 0);
    t.tints.set(rgb, c);
    return c;
  }

  // ---- drawing: the flat buffer of WebRenderer
  rt.draw = function (F, U, p, n, clear) {
    const ctx = rt.ctx;
    if (!ctx) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = rgba(clear);
    ctx.fillRect(0, 0, rt.canvas.width, rt.canvas.height);
    const end = p + n;
    while (p < end) {
      const tex = F[p], nv = F[p + 1], ni = F[p + 2];
      const v = p + 3, ix = v + nv * 5;
      p = ix + ni;
      if (tex === 0) fillTriangles(ctx, F, U, v, ix, ni);
      else drawTextured(ctx, textures.get(tex), F, U, v, ix, ni);
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
  };

  // Plain triangles of one colour in a row become one path, all wound the same
  // way, so shapes made of several triangles show no seams.
  function fillTriangles(ctx, F, U, v, ix, ni) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);  // a textured batch before leaves its own
    let colour = -1;
    let open = false;
    for (let i = 0; i < ni; i += 3) {
      const a = v + U[ix + i] * 5, b = v + U[ix + i + 1] * 5, c = v + U[ix + i + 2] * 5;
      const col = U[a + 4];
      if (col !== colour) {
        if (open) ctx.fill();
        colour = col;
        ctx.globalAlpha = 1;
        ctx.fillStyle = rgba(col);
        ctx.beginPath();
        open = true;
      }
      const ax = F[a], ay = F[a + 1];
      let bx = F[b], by = F[b + 1], cx = F[c], cy = F[c + 1];
      if ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax) < 0) {
        const tx = bx, ty = by;
        bx = cx; by = cy; cx = tx; cy = ty;
      }
      ctx.moveTo(ax, ay);
      ctx.lineTo(bx, by);
      ctx.lineTo(cx, cy);
      ctx.closePath();
    }
    if (open) ctx.fill();
  }

  // Sets the transform that takes texture pixels at a, b, c to their screen points.
  function mapTexture(ctx, F, t, a, b, c) {
    const ux = F[a + 2] * t.w, uy = F[a + 3] * t.h;
    const d1x = F[b + 2] * t.w - ux, d1y = F[b + 3] * t.h - uy;
    const d2x = F[c + 2] * t.w - ux, d2y = F[c + 3] * t.h - uy;
    const det = d1x * d2y - d2x * d1y;
    if (Math.abs(det) < 1e-9) return false;
    const p1x = F[b] - F[a], p1y = F[b + 1] - F[a + 1];
    const p2x = F[c] - F[a], p2y = F[c + 1] - F[a + 1];
    const m11 = (p1x * d2y - p2x * d1y) / det, m12 = (p2x * d1x - p1x * d2x) / det;
    const m21 = (p1y * d2y - p2y * d1y) / det, m22 = (p2y * d1x - p1y * d2x) / det;
    ctx.setTransform(m11, m21, m12, m22, F[a] - (m11 * ux + m12 * uy), F[a + 1] - (m21 * ux + m22 * uy));
    return true;
  }

  function drawTextured(ctx, t, F, U, v, ix, ni) {
    if (!t) return;
    for (let i = 0; i < ni;) {
      const a = v + U[ix + i] * 5, b = v + U[ix + i + 1] * 5, c = v + U[ix + i + 2] * 5;
      const col = U[a + 4];
      const rgb = col & 0xffffff;
      const src = rgb === 0xffffff ? t.src : tinted(t, rgb);
      ctx.globalAlpha = (col >>> 24) / 255;
      // Two triangles a-b-c, a-c-d are a quad: one image draw of its texture area.
      const quad = i + 5 < ni && U[ix + i + 3] === U[ix + i] && U[ix + i + 4] === U[ix + i + 2];
      if (quad) {
        const d = v + U[ix + i + 5] * 5;
        if (mapTexture(ctx, F, t, a, b, d)) {
          const u0 = Math.min(F[a + 2], F[c + 2]) * t.w, u1 = Math.max(F[a + 2], F[c + 2]) * t.w;
          const v0 = Math.min(F[a + 3], F[c + 3]) * t.h, v1 = Math.max(F[a + 3], F[c + 3]) * t.h;
          if (u1 - u0 > 0 && v1 - v0 > 0) ctx.drawImage(src, u0, v0, u1 - u0, v1 - v0, u0, v0, u1 - u0, v1 - v0);
        }
        i += 6;
        continue;
      }
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      ctx.moveTo(F[a], F[a + 1]);
      ctx.lineTo(F[b], F[b + 1]);
      ctx.lineTo(F[c], F[c + 1]);
      ctx.closePath();
      ctx.clip();
      if (mapTexture(ctx, F, t, a, b, c)) ctx.drawImage(src, 0, 0);
      ctx.restore();
      i += 3;
    }
  }

  // ---- one pointer from touch, pen and mouse
  function attachPointer(canvas) {
    function push(action, e) {
      const r = canvas.getBoundingClientRect();
      pointer.push(action, (e.clientX - r.left) * canvas.width / Math.max(1, r.width),
        (e.clientY - r.top) * canvas.height / Math.max(1, r.height));
    }
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      rt.unlockAudio();
      if (activePointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      activePointer = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* capture is a nicety */ }
      push(0, e);
    });
    canvas.addEventListener('pointermove', function (e) {
      if (e.pointerId === activePointer) push(1, e);
    });
    canvas.addEventListener('pointerup', function (e) {
      if (e.pointerId !== activePointer) return;
      push(2, e);
      activePointer = null;
    });
    canvas.addEventListener('pointercancel', function (e) {
      if (e.pointerId !== activePointer) return;
      pointer.push(3, 0, 0);
      activePointer = null;
    });
    // No scrolling, zooming, selection or menus while playing.
    const stop = function (e) { e.preventDefault(); };
    document.addEventListener('touchmove', stop, {passive: false});
    document.addEventListener('touchstart', function (e) { if (e.touches.length > 1) e.preventDefault(); }, {passive: false});
    document.addEventListener('gesturestart', stop);
    document.addEventListener('dblclick', stop);
    document.addEventListener('contextmenu', stop);
  }
  rt.takePointer = function (F, p, max) {
    const n = Math.min(max, pointer.length / 3);
    for (let i = 0; i < n * 3; ++i) F[p + i] = pointer[i];
    pointer.splice(0, n * 3);
    return n;
  };

  // ---- sound
  // Creating an AudioContext takes a good part of a second on some machines, so
  // the clips decode on an offline context at load and the real one is made
  // once the game shows (startAudio), resumed in the first touch.
  const AC = window.AudioContext || window.webkitAudioContext;
  const OAC = window.OfflineAudioContext || window.webkitOfflineAudioContext;
  rt.audio = null;
  rt.decoder = null;
  try { rt.decoder = OAC ? new OAC(1, 1, 44100) : null; } catch (err) { rt.decoder = null; }
  rt.startAudio = function () {
    if (rt.audio || !AC) return;
    try { rt.audio = new AC(); } catch (err) { rt.audio = null; }
    if (rt.audio && unlocked) rt.audio.resume();
  };
  const clips = new Map();   // id -> {buffer} or {url}
  const voices = new Map();  // id -> {gain, node, el, playing, volume}
  let unlocked = false;
  function voice(id) {
    let v = voices.get(id);
    if (!v) {
      v = {gain: null, node: null, el: null, playing: false, volume: 1};
      voices.set(id, v);
    }
    if (!v.gain && rt.audio) {
      v.gain = rt.audio.createGain();
      v.gain.gain.value = v.volume;
      v.gain.connect(rt.audio.destination);
    }
    return v;
  }
  function playElement(v) {
    const started = v.el.play();
    if (started && started.catch) started.catch(function () { /* retried at the first touch */ });
  }
  rt.unlockAudio = function () {
    if (unlocked) return;
    unlocked = true;
    rt.startAudio();
    if (rt.audio && rt.audio.state !== 'running') rt.audio.resume();
    voices.forEach(function (v) { if (v.el && v.playing && v.el.paused) playElement(v); });
  };
  rt.loadClip = function (name, file, id) {
    if (rt.buffers.has(file)) clips.set(id, {buffer: rt.buffers.get(file)});
    else if (rt.streams.has(file)) clips.set(id, {url: rt.streams.get(file)});
    else return false;
    return true;
  };
  rt.play = function (id, clipId, loop, volume) {
    const clip = clips.get(clipId);
    const v = voice(id);
    rt.stop(id);
    if (!clip) return;
    v.volume = volume;
    if (clip.buffer) {
      if (!rt.audio) return;  // before the first touch nothing can sound
      const node = rt.audio.createBufferSource();
      node.buffer = clip.buffer;
      node.loop = loop;
      node.connect(v.gain);
      v.gain.gain.value = volume;
      node.onended = function () { if (v.node === node) { v.node = null; v.playing = false; } };
      node.start();
      v.node = node;
    } else {
      if (!v.el) v.el = new Audio();
      if (v.el.getAttribute('src') !== clip.url) v.el.src = clip.url;
      v.el.loop = loop;
      v.el.volume = Math.max(0, Math.min(1, volume));
      v.el.onended = function () { v.playing = false; };
      v.el.currentTime = 0;
      if (unlocked && !document.hidden) playElement(v);
    }
    v.playing = true;
  };
  rt.stop = function (id) {
    const v = voices.get(id);
    if (!v) return;
    if (v.node) {
      const node = v.node;
      v.node = null;
      try { node.stop(); } catch (err) { /* not started */ }
    }
    if (v.el) v.el.pause();
    v.playing = false;
  };
  rt.setVolume = function (id, volume) {
    const v = voice(id);
    v.volume = volume;
    if (v.gain) v.gain.gain.value = volume;
    if (v.el) v.el.volume = Math.max(0, Math.min(1, volume));
  };
  rt.isPlaying = function (id) { const v = voices.get(id); return !!(v && v.playing); };

  // ---- hidden page: sound pauses, and the program's clock waits (see WebPlatform)
  function onVisibility() {
    rt.visibilityEpoch++;
    if (document.hidden) {
      if (rt.audio && rt.audio.state === 'running') rt.audio.suspend();
      voices.forEach(function (v) { if (v.el && !v.el.paused) v.el.pause(); });
    } else if (unlocked) {
      if (rt.audio) rt.audio.resume();
      voices.forEach(function (v) { if (v.el && v.playing) playElement(v); });
    }
  }

  // ---- storage
  rt.storeGet = function (key) {
    try { return window.localStorage.getItem(key); } catch (err) { return null; }
  };
  rt.storeSet = function (key, value) {
    try { window.localStorage.setItem(key, value); return true; } catch (err) { return false; }
  };
  rt.storeDelete = function (key) {
    try { window.localStorage.removeItem(key); return true; } catch (err) { return false; }
  };
  rt.storeKeys = function () {
    const keys = [];
    try {
      for (let i = 0; i < window.localStorage.length; ++i) keys.push(window.localStorage.key(i));
    } catch (err) { /* storage cannot be reached: no keys */ }
    return keys;
  };
  // One tab of the game saves at a time: the first holds a Web Lock for as long
  // as it is open, and a tab that finds it taken plays without saving. The
  // answer is known before the program starts (the loader waits for it).
  // Without Web Locks (an old browser, a page not served securely) every tab saves.
  rt.saveHeldElsewhere = false;
  rt.saveLock = new Promise(function (resolve) {
    if (!navigator.locks || !navigator.locks.request) return resolve();
    navigator.locks.request('memory-parade-save', {ifAvailable: true}, function (lock) {
      rt.saveHeldElsewhere = !lock;
      resolve();
      return lock ? new Promise(function () { /* held until the tab closes */ }) : null;
    }).catch(function () { resolve(); });
  });
  rt.storeFailed = function () {
    const note = document.getElementById('notice');
    if (!note) return;
    note.textContent = '无法保存进度：浏览器不允许本页存储数据（可能是无痕模式或存储已满）。游戏可以继续玩。';
    note.hidden = false;
    setTimeout(function () { note.hidden = true; }, 6000);
  };

  // ---- haptics
  rt.vibrate = function (millis) {
    try { if (navigator.vibrate) navigator.vibrate(millis); } catch (err) { /* not offered */ }
  };

  window['mpRuntime'] = rt;
})();
