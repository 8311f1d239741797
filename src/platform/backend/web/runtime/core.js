// The page side of the web backend, one file per concern as the C++ backend is
// split: this one makes the object they all add to (window.mpRuntime) and the
// helpers they share. The site packs the files, in the order package-site.mjs
// lists them, into one script. The program reaches them through mp-backend.js;
// the loader fills `images`, `buffers` and `streams` as the assets arrive.
'use strict';
(function () {
  const rt = {
    images: new Map(),   // file -> ImageBitmap or image element
    buffers: new Map(),  // file -> AudioBuffer
    streams: new Map(),  // file -> URL of a file that streams (music)
    pictureSizes: new Map(),  // file -> [w, h] of the picture's file, whatever size it is served at
    visibilityEpoch: 0,
    firstFrameMs: null,
    canvas: null,
    ctx: null,
    onFirstFrame: null,
    // Chinese first: the system CJK faces of phones and desktops, then any sans.
    FONTS: '"PingFang SC", "Hiragino Sans GB", "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", ' +
      '"Microsoft YaHei", "WenQuanYi Micro Hei", sans-serif',
  };
  // A colour of the program (0xAABBGGRR) as CSS.
  rt.rgba = function (c) {
    return 'rgba(' + (c & 255) + ',' + ((c >>> 8) & 255) + ',' + ((c >>> 16) & 255) + ',' + ((c >>> 24) / 255) + ')';
  };
  rt.font = function (size, bold) { return (bold ? 'bold ' : '') + size + 'px ' + rt.FONTS; };
  window['mpRuntime'] = rt;
})();
