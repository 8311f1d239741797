// Starts the game page: checks that the browser can run it, registers the
// offline worker, fetches the program and every asset with a progress bar,
// decodes pictures and short sounds, and then starts the program. With ?test
// in the address it also offers window.mpTest, the browser test's hook.
'use strict';
(function () {
  const build = window['mpBuild'];
  const rt = window['mpRuntime'];
  const $ = function (id) { return document.getElementById(id); };
  const params = new URLSearchParams(window.location.search);

  function fail(text) {
    $('loading').hidden = true;
    const box = $('message');
    box.textContent = text;
    box.hidden = false;
  }
  const NO_SUPPORT = '这个浏览器无法运行记忆大游行：需要支持 WebAssembly 和画布（Canvas）的新版浏览器，' +
    '例如新版的 Chrome、Safari、Firefox 或 Edge。';
  const NO_FILES = '游戏文件没有加载成功，请检查网络后刷新页面。';
  const CRASHED = '游戏出错停止了，请刷新页面重新开始。';

  function supported() {
    try {
      if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return false;
      if (!window.fetch || !window.Promise || !window.Map) return false;
      const c = document.createElement('canvas');
      return !!(c.getContext && c.getContext('2d'));
    } catch (err) {
      return false;
    }
  }
  if (!build || !rt || !supported()) {
    fail(NO_SUPPORT);
    return;
  }

  // Registered once the game shows, so the worker's own downloads do not
  // compete with the first start.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (err) {
      console.warn('memory-parade: offline copy unavailable: ' + err);
    });
  }

  // ---- progress over every byte to fetch
  const total = build.wasmSize + build.packSize;
  let done = 0;
  function progress(bytes) {
    done += bytes;
    const pct = Math.min(100, Math.floor(done * 100 / Math.max(1, total)));
    $('fill').style.width = pct + '%';
    $('percent').textContent = '正在加载… ' + pct + '%';
  }

  // Fetches a file, counting its bytes as they arrive; null when it is missing.
  async function fetchBytes(url, size) {
    const response = await fetch(url);
    if (!response.ok) {
      progress(size);
      return null;
    }
    if (!response.body || !response.body.getReader) {
      const whole = new Uint8Array(await response.arrayBuffer());
      progress(whole.length);
      return whole;
    }
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const step = await reader.read();
      if (step.done) break;
      parts.push(step.value);
      length += step.value.length;
      progress(step.value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const p of parts) { bytes.set(p, at); at += p.length; }
    return bytes;
  }

  async function decodeImage(bytes) {
    const blob = new Blob([bytes], {type: 'image/png'});
    if (window.createImageBitmap) return createImageBitmap(blob);
    const img = new Image();
    img.src = URL.createObjectURL(blob);
    await img.decode();
    return img;
  }

  // A missing or unreadable asset is left out; the game says so once when it
  // asks for it, and goes on.
  async function loadAsset(a, pack, files) {
    const path = '/assets/' + a.path;
    if (a.stream) {
      rt.streams.set(path, 'assets/' + a.path + '?v=' + build.version);
      files.push([path, new Uint8Array(0)]);  // the music streams from its URL
      return;
    }
    if (!pack || a.offset + a.size > pack.length) return;
    const bytes = pack.subarray(a.offset, a.offset + a.size);
    files.push([path, bytes]);
    try {
      if (a.path.endsWith('.png')) rt.images.set(path, await decodeImage(bytes));
      else if (a.path.endsWith('.wav') && rt.decoder) {
        rt.buffers.set(path, await rt.decoder.decodeAudioData(bytes.slice().buffer));
      }
    } catch (err) { /* left out: the game reports it when used */ }
  }

  async function start() {
    // The program compiles while the assets arrive and decode.
    const compiled = fetchBytes(build.wasm, build.wasmSize).then(function (bytes) {
      if (!bytes) throw new Error('no program');
      return WebAssembly.compile(bytes);
    });
    const files = [];
    const assets = fetchBytes(build.pack, build.packSize).catch(function () { return null; }).then(function (pack) {
      return Promise.all(build.assets.map(function (a) { return loadAsset(a, pack, files); }));
    });
    rt.attach($('game'));
    rt.onFirstFrame = function () {
      performance.mark('mp-first-frame');
      $('loading').hidden = true;
      registerWorker();
      setTimeout(rt.startAudio, 0);
      if (params.has('test')) enableTestHook();
    };
    const program = await compiled;
    await assets;
    await rt.saveLock;
    performance.mark('mp-loaded');
    window['Module'] = {
      'instantiateWasm': function (imports, receive) {
        WebAssembly.instantiate(program, imports).then(function (instance) { receive(instance, program); },
          function (err) { console.error('memory-parade: ' + err); fail(CRASHED); });
        return {};
      },
      'mpFiles': files,
      'canvas': $('game'),
      'print': function (line) { console.log(line); },
      'printErr': function (line) { console.warn(line); },
      'onAbort': function () { fail(CRASHED); },
    };
    const script = document.createElement('script');
    script.src = build.js;
    script.onerror = function () { fail(NO_FILES); };
    document.body.appendChild(script);
  }

  // ---- the browser test's hook
  function enableTestHook() {
    const M = window['Module'];
    M['_mp_test_enable']();
    function json(text) { return text ? JSON.parse(text) : null; }
    // Output pixels of the canvas to CSS pixels of the page.
    function css(p) {
      if (!p) return p;
      const canvas = $('game');
      const r = canvas.getBoundingClientRect();
      return {x: r.left + p.x * r.width / canvas.width, y: r.top + p.y * r.height / canvas.height};
    }
    window['mpTest'] = {
      'state': function () { return json(M['ccall']('mp_test_state', 'string', [], [])); },
      // The centre of a named node in CSS pixels of the page, or null.
      'node': function (name) {
        const at = json(M['ccall']('mp_test_node', 'string', ['string'], [name]));
        if (!at) return null;
        const canvas = $('game');
        const r = canvas.getBoundingClientRect();
        return {x: r.left + at.x * r.width / canvas.width, y: r.top + at.y * r.height / canvas.height};
      },
      // The centre of the right option in CSS pixels, or null.
      'rightOption': function () { return css(json(M['ccall']('mp_test_right_option', 'string', [], [])) || null); },
      // The next move towards the right order, in CSS pixels: {from, to} a drag, {to} a tap, {} none.
      'orderMove': function () {
        const move = json(M['ccall']('mp_test_order_move', 'string', [], []));
        return {from: css(move.from), to: css(move.to)};
      },
      'firstFrameMs': function () { return rt.firstFrameMs; },
    };
  }

  window.addEventListener('error', function (e) {
    if (e && e.message && /WebAssembly|Aborted|RuntimeError/.test(e.message)) fail(CRASHED);
  });
  start().catch(function (err) {
    console.error('memory-parade: ' + err);
    fail(NO_FILES);
  });
})();
