// Starts the game page: checks that the browser can run it, fetches the
// program and the menu's asset pack with a progress bar, decodes their
// pictures and starts the program; the menu then shows while the other pack
// (the level's pictures and the sounds) streams in behind it. The offline
// worker is registered once everything has arrived, and is handed the packs
// this page already has so it does not fetch them again.
'use strict';
(function () {
  const build = window['mpBuild'];
  const rt = window['mpRuntime'];
  const $ = function (id) { return document.getElementById(id); };

  function fail(text) {
    $('loading').hidden = true;
    const box = $('message');
    box.textContent = text;
    box.hidden = false;
  }
  const NO_SUPPORT = '这个浏览器无法运行记忆大游行：需要支持 WebAssembly 和画布（Canvas）的新版浏览器，' +
    '例如新版的 Chrome、Safari、Firefox 或 Edge。';
  const NO_FILES = '游戏文件没有加载成功，请检查网络后刷新页面。';
  const NO_REST = '部分游戏图片和声音没有加载成功，请检查网络后刷新页面。';
  const CRASHED = '游戏出错停止了，请刷新页面重新开始。';
  const REST_TRIES = 3;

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

  // ---- progress over the bytes the menu waits for, shown at most once a frame
  // (the bytes come in many small pieces on a slow link)
  let total = build.wasmSize;
  let done = 0;
  let shown = -1;
  let showing = false;
  function showProgress() {
    showing = false;
    const pct = Math.min(100, Math.floor(done * 100 / Math.max(1, total)));
    if (pct === shown) return;
    shown = pct;
    $('fill').style.width = pct + '%';
    $('percent').textContent = '正在加载… ' + pct + '%';
  }
  function progress(bytes) {
    done += bytes;
    if (showing) return;
    showing = true;
    requestAnimationFrame(showProgress);
  }

  // Fetches a file, counting its bytes as they arrive when `counted`; null when
  // the server does not have it.
  async function fetchBytes(url, counted) {
    const response = await fetch(url);
    if (!response.ok) return null;
    if (!response.body || !response.body.getReader) {
      const whole = new Uint8Array(await response.arrayBuffer());
      if (counted) progress(whole.length);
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
      if (counted) progress(step.value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const p of parts) { bytes.set(p, at); at += p.length; }
    return bytes;
  }

  // Counts a response's bytes as they arrive, reading a copy of its body.
  async function countBytes(response) {
    if (!response.body || !response.body.getReader) return;
    const reader = response.body.getReader();
    for (let step = await reader.read(); !step.done; step = await reader.read()) progress(step.value.length);
  }

  // The program, compiled by the browser while its bytes arrive where it can
  // (no script stands between the link and the compiler); a copy of the
  // response counts the progress, another is kept for the offline copy.
  async function fetchProgram() {
    const response = await fetch(build.wasm);
    if (!response.ok) throw new Error('no program');
    const kept = response.clone();
    if (WebAssembly.compileStreaming && (response.headers.get('Content-Type') || '').startsWith('application/wasm')) {
      const counted = countBytes(response.clone()).catch(function () { /* the bar only */ });
      const compiled = await WebAssembly.compileStreaming(response);
      void counted;
      return {compiled: compiled, kept: kept};
    }
    const bytes = new Uint8Array(await response.arrayBuffer());
    progress(bytes.length);
    return {compiled: await WebAssembly.compile(bytes), kept: kept};
  }

  async function decodeImage(bytes, type) {
    const blob = new Blob([bytes], {type: type});
    if (window.createImageBitmap) return createImageBitmap(blob);
    const url = URL.createObjectURL(blob);
    try {
      const img = new Image();
      img.src = url;
      await img.decode();
      return img;
    } finally {
      URL.revokeObjectURL(url);
    }
  }

  // Whether this browser decodes WebP pictures with transparency (a 1x1 one, as the packs hold them).
  const WEBP_PROBE = 'UklGRlwAAABXRUJQVlA4WAoAAAAQAAAAAAAAAAAAQUxQSAIAAAAAgFZQOCA0AAAAMAIAnQEqAQABAADAEiWgAnS6AfgB+AAEaAAA' +
    '/vohl/93mrDTd/Wt//Wjn66J/rRz/1lYAA==';
  async function takesWebp() {
    try {
      const bytes = Uint8Array.from(atob(WEBP_PROBE), function (c) { return c.charCodeAt(0); });
      const img = await decodeImage(bytes, 'image/webp');
      return img.width === 1;
    } catch (err) {
      return false;
    }
  }

  // Every file of the program's file system is there from the start, so the
  // program finds each asset: content files with their bytes, pictures and
  // sounds empty (the page holds them decoded), music as its URL.
  function fileSystem(first, firstBytes, rest) {
    const files = [];
    for (const e of first.entries) {
      const content = !/\.(png|wav)$/.test(e[0]);
      files.push(['/assets/' + e[0], content ? firstBytes.subarray(e[1], e[1] + e[2]) : new Uint8Array(0)]);
    }
    for (const e of rest ? rest.entries : []) {
      if (/\.(png|wav)$/.test(e[0])) files.push(['/assets/' + e[0], new Uint8Array(0)]);
    }
    for (const s of Object.keys(build.streams)) {
      rt.streams.set('/assets/' + s, build.streams[s]);
      files.push(['/assets/' + s, new Uint8Array(0)]);
    }
    return files;
  }

  // Decodes the pictures and sounds of one pack; one that cannot be read is left
  // out, and the game says so when it asks for it.
  async function unpack(pack, bytes, type) {
    await Promise.all(pack.entries.map(async function (e) {
      const file = '/assets/' + e[0];
      const part = bytes.subarray(e[1], e[1] + e[2]);
      try {
        if (e[0].endsWith('.png')) rt.pictureArrived(file, await decodeImage(part, type));
        else if (e[0].endsWith('.wav') && rt.decoder) {
          rt.buffers.set(file, await rt.decoder.decodeAudioData(part.slice().buffer));
        }
      } catch (err) {
        rt.pictureArrived(file, null);
      }
      rt.pendingClips.delete(file);
    }));
  }

  // The second pack: fetched after the menu shows, tried again a few times, and
  // when it cannot be had the player is told.
  async function loadRest(pack, type) {
    for (let tries = 1; ; ++tries) {
      const bytes = await fetchBytes(pack.file, false).catch(function () { return null; });
      if (bytes && bytes.length === pack.size) {
        await unpack(pack, bytes, type);
        return bytes;
      }
      if (tries >= REST_TRIES) break;
      await new Promise(function (resolve) { setTimeout(resolve, 1000 * tries); });
    }
    console.error('memory-parade: the asset pack ' + pack.file + ' could not be loaded');
    rt.notice(NO_REST);
    return null;
  }

  // Hands the files this page fetched to the offline copy's cache, then
  // registers the worker, which fetches only what is not there yet.
  async function keepOffline(fetched, variant) {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    try {
      if (window.caches) {
        const cache = await caches.open('memory-parade-' + build.version);
        await Promise.all(fetched.map(function (f) { return cache.put(f.url, f.response); }));
      }
      await navigator.serviceWorker.register('sw.js?pictures=' + variant);
    } catch (err) {
      console.warn('memory-parade: offline copy unavailable: ' + err);
    }
  }

  async function start() {
    const variant = (await takesWebp()) ? 'webp' : 'png';
    const type = 'image/' + variant;
    const first = build.packs[0][variant];
    const rest = build.packs[1] ? build.packs[1][variant] : null;
    total += first.size;
    for (const f of Object.keys(build.pictures)) rt.pictureSizes.set('/assets/' + f, build.pictures[f]);
    // Pictures and sounds of the second pack are known by size and name until they arrive.
    if (rest) {
      for (const e of rest.entries) {
        const file = '/assets/' + e[0];
        if (build.pictures[e[0]]) rt.pictureExpected(file, build.pictures[e[0]]);
        else if (e[0].endsWith('.wav')) rt.pendingClips.add(file);
      }
    }
    // The program compiles while the menu's assets arrive and decode.
    const fetched = [];
    const packResponse = function (bytes) {
      return new Response(bytes, {headers: {'Content-Type': 'application/octet-stream'}});
    };
    const program = fetchProgram();
    const firstBytes = await fetchBytes(first.file, true);
    if (!firstBytes || firstBytes.length !== first.size) throw new Error('the asset pack ' + first.file + ' is missing');
    fetched.push({url: first.file, response: packResponse(firstBytes)});
    await unpack(first, firstBytes, type);
    rt.attach($('game'));
    rt.onFirstFrame = function () {
      performance.mark('mp-first-frame');
      $('loading').hidden = true;
      window.dispatchEvent(new Event('mp-first-frame'));
      const restLoaded = rest ? loadRest(rest, type) : Promise.resolve(null);
      restLoaded.then(function (bytes) {
        if (bytes) fetched.push({url: rest.file, response: packResponse(bytes)});
        performance.mark('mp-all-assets');
        window.dispatchEvent(new Event('mp-all-assets'));
        if (bytes || !rest) return keepOffline(fetched, variant);
        return null;
      });
    };
    const {compiled, kept} = await program;
    fetched.push({url: build.wasm, response: kept});
    await rt.saveLock;
    performance.mark('mp-loaded');
    window['Module'] = {
      'instantiateWasm': function (imports, receive) {
        WebAssembly.instantiate(compiled, imports).then(function (instance) { receive(instance, compiled); },
          function (err) { console.error('memory-parade: ' + err); fail(CRASHED); });
        return {};
      },
      'mpFiles': fileSystem(first, firstBytes, rest),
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

  // The program stopped: a trap in its code (a RuntimeError of WebAssembly), or
  // any error thrown from the program's own script.
  function programError(error, file) {
    if (typeof WebAssembly === 'object' && error instanceof WebAssembly.RuntimeError) return true;
    if (!file) return false;
    try {
      return new URL(file, window.location.href).pathname.endsWith('/' + build.js);
    } catch (err) {
      return false;
    }
  }
  window.addEventListener('error', function (e) {
    if (programError(e.error, e.filename)) fail(CRASHED);
  });
  window.addEventListener('unhandledrejection', function (e) {
    if (programError(e.reason, null)) fail(CRASHED);
  });
  start().catch(function (err) {
    console.error('memory-parade: ' + err);
    fail(NO_FILES);
  });
})();
