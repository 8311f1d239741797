// Sound: short clips decoded into buffers play through WebAudio; music streams
// from its file through an audio element. Browsers let a page sound only from
// a gesture, so the audio context is made in the player's first one (making it
// is a long task, kept off the start) and every gesture after asks again until
// the context runs and each wanted music element plays. A voice at volume 0, or
// paused, is silent for real: its element is paused (and goes on from there) and
// no effect source is started (a paused loop starts again from its top).
'use strict';
(function (rt) {
  const AC = window.AudioContext || window.webkitAudioContext;
  const OAC = window.OfflineAudioContext || window.webkitOfflineAudioContext;
  rt.audio = null;
  // Clips decode on an offline context while the assets arrive.
  rt.decoder = null;
  try { rt.decoder = OAC ? new OAC(1, 1, 44100) : null; } catch (err) { rt.decoder = null; }
  rt.pendingClips = new Set();  // files of clips still on their way

  const clips = new Map();   // id -> {file} (a decoded buffer) or {url} (a stream)
  const voices = new Map();  // id -> {gain, node, el, clip, loop, wanted, volume, paused}
  let gestured = false;
  let sourcesStarted = 0;  // effect sources started, read by the browser test

  function voice(id) {
    let v = voices.get(id);
    if (!v) {
      v = {gain: null, node: null, el: null, clip: null, loop: false, wanted: false, volume: 1, paused: false};
      voices.set(id, v);
    }
    return v;
  }
  function audible(v) { return v.volume > 0 && !v.paused && !document.hidden; }

  function playElement(v) {
    const started = v.el.play();
    if (started && started.catch) started.catch(function () { /* tried again at the next gesture */ });
  }

  // Starts the voice's buffer from the top when it can sound now.
  function startSource(v) {
    const buffer = v.clip && v.clip.file ? rt.buffers.get(v.clip.file) : null;
    if (!buffer || !rt.audio || !audible(v)) return false;
    if (!v.gain) {
      v.gain = rt.audio.createGain();
      v.gain.connect(rt.audio.destination);
    }
    v.gain.gain.value = v.volume;
    const node = rt.audio.createBufferSource();
    node.buffer = buffer;
    node.loop = v.loop;
    node.connect(v.gain);
    node.onended = function () {
      if (v.node !== node) return;
      v.node = null;
      if (!v.loop) v.wanted = false;
    };
    node.start();
    v.node = node;
    ++sourcesStarted;
    return true;
  }
  function stopSource(v) {
    if (!v.node) return;
    const node = v.node;
    v.node = null;
    try { node.stop(); } catch (err) { /* not started */ }
  }

  // Brings every voice to what it should do now: wanted music plays while it is
  // audible and pauses otherwise; a wanted loop whose source was never started
  // (silent, or before the context) starts.
  function settle() {
    voices.forEach(function (v) {
      if (!v.wanted) return;
      if (v.el) {
        if (audible(v) && v.el.paused) playElement(v);
        else if (!audible(v) && !v.el.paused) v.el.pause();
      } else if (v.loop && !v.node) {
        startSource(v);
      }
    });
  }

  // Called from every gesture: makes the context at the first, resumes it while
  // it does not run, and plays music the browser held back.
  rt.unlockAudio = function () {
    gestured = true;
    if (!rt.audio && AC) {
      try { rt.audio = new AC(); } catch (err) { rt.audio = null; }
    }
    if (rt.audio && rt.audio.state !== 'running' && !document.hidden) {
      const resumed = rt.audio.resume();
      if (resumed && resumed.then) resumed.then(settle, function () { /* the next gesture asks again */ });
    }
    settle();
  };
  rt.audioState = function () {
    let music = null;
    voices.forEach(function (v) { if (v.el) music = {paused: v.el.paused, time: v.el.currentTime, wanted: v.wanted}; });
    return {gestured: gestured, context: rt.audio ? rt.audio.state : null, music: music, sourcesStarted: sourcesStarted};
  };

  rt.loadClip = function (name, file, id) {
    if (rt.buffers.has(file) || rt.pendingClips.has(file)) clips.set(id, {file: file});
    else if (rt.streams.has(file)) clips.set(id, {url: rt.streams.get(file)});
    else return false;
    return true;
  };

  rt.play = function (id, clipId, loop, volume) {
    const clip = clips.get(clipId);
    const v = voice(id);
    rt.stop(id);
    if (!clip) return;
    v.clip = clip;
    v.loop = loop;
    v.volume = volume;
    v.wanted = true;
    if (clip.file) {
      // A one-shot effect that cannot sound now is dropped, not kept for later.
      if (!startSource(v) && !loop) v.wanted = false;
      return;
    }
    if (!v.el) {
      // Fetched when it first plays, not while the start needs the link.
      v.el = new Audio();
      v.el.preload = 'none';
    }
    if (v.el.getAttribute('src') !== clip.url) v.el.src = clip.url;
    v.el.loop = loop;
    v.el.volume = Math.max(0, Math.min(1, volume));
    v.el.onended = function () { v.wanted = false; };
    v.el.currentTime = 0;
    if (audible(v)) playElement(v);
  };
  rt.stop = function (id) {
    const v = voices.get(id);
    if (!v) return;
    stopSource(v);
    if (v.el && !v.el.paused) v.el.pause();
    v.wanted = false;
    v.paused = false;
  };
  rt.setVolume = function (id, volume) {
    const v = voice(id);
    v.volume = volume;
    if (v.el) v.el.volume = Math.max(0, Math.min(1, volume));
    if (v.gain) v.gain.gain.value = volume;
    if (volume <= 0) stopSource(v);
    settle();
  };
  rt.setPaused = function (id, paused) {
    const v = voices.get(id);
    if (!v || !v.wanted) return;
    v.paused = paused;
    if (paused) stopSource(v);
    settle();
  };
  rt.isPlaying = function (id) { const v = voices.get(id); return !!(v && v.wanted); };

  // A hidden page is silent; shown again, what was wanted goes on.
  rt.onVisibility = function () {
    rt.visibilityEpoch++;
    if (document.hidden) {
      if (rt.audio && rt.audio.state === 'running') rt.audio.suspend();
      voices.forEach(function (v) { if (v.el && !v.el.paused) v.el.pause(); });
    } else {
      if (rt.audio && gestured) rt.audio.resume();
      settle();
    }
  };
})(window['mpRuntime']);
