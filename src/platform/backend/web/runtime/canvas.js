// The canvas on the page: a portrait game inside the screen's safe area (no
// part of it under a notch, a rounded corner or a home bar), as tall as the
// area allows up to a comfortable size for a tablet or desktop, centred, with
// bands at the sides on wider screens. A phone held sideways also gets a hint
// to turn it. The layout follows every resize and rotation; the program reads
// the canvas's backing size each frame.
'use strict';
(function (rt) {
  const MAX_ASPECT = 9 / 16;  // width over height
  const MAX_HEIGHT = 960;     // CSS pixels: a tablet's game stays at a phone's shape and a thumb's reach
  const PHONE_SIDEWAYS = 560; // a landscape screen lower than this is a phone held sideways
  let probe = null;

  // The safe area's insets in CSS pixels, as the browser reports them.
  function insets() {
    if (!probe) return {top: 0, right: 0, bottom: 0, left: 0};
    const s = getComputedStyle(probe);
    const px = function (v) { return parseFloat(v) || 0; };
    return {top: px(s.paddingTop), right: px(s.paddingRight), bottom: px(s.paddingBottom), left: px(s.paddingLeft)};
  }

  function layout() {
    const canvas = rt.canvas;
    if (!canvas) return;
    const vw = Math.max(1, window.innerWidth), vh = Math.max(1, window.innerHeight);
    const safe = insets();
    const aw = Math.max(1, vw - safe.left - safe.right), ah = Math.max(1, vh - safe.top - safe.bottom);
    const h = Math.min(ah, MAX_HEIGHT);
    const w = Math.min(aw, Math.floor(h * MAX_ASPECT));
    const dpr = window.devicePixelRatio || 1;
    // Whole device pixels, so the picture is not resampled on its way to the screen.
    const left = Math.round((safe.left + (aw - w) / 2) * dpr) / dpr;
    const top = Math.round((safe.top + (ah - h) / 2) * dpr) / dpr;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
    const bw = Math.max(1, Math.round(w * dpr)), bh = Math.max(1, Math.round(h * dpr));
    if (canvas.width !== bw || canvas.height !== bh) {
      canvas.width = bw;
      canvas.height = bh;
    }
    const hint = document.getElementById('rotate');
    if (hint) hint.hidden = !(vw > vh && vh < PHONE_SIDEWAYS);
  }
  rt.layout = layout;

  rt.attach = function (canvas) {
    rt.canvas = canvas;
    rt.ctx = canvas.getContext('2d', {alpha: false});
    probe = document.getElementById('safe-area');
    layout();
    window.addEventListener('resize', layout);
    window.addEventListener('orientationchange', layout);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);
    rt.attachPointer(canvas);
    rt.attachKeys();
    document.addEventListener('visibilitychange', rt.onVisibility);
  };
  rt.outputSize = function () { return [rt.canvas.width, rt.canvas.height]; };
  rt.firstFrame = function () {
    rt.firstFrameMs = performance.now();
    if (rt.onFirstFrame) rt.onFirstFrame();
  };
})(window['mpRuntime']);
