// The JavaScript side of WebBridge.h, linked into the program as a library.
// Each function hands over to the page's runtime (window.mpRuntime, from the
// files in runtime/); names are quoted so the closure compiler keeps them.
mergeInto(LibraryManager.library, {
  $mpr: function () { return window['mpRuntime']; },
  $mpSize: function (ptr, size) {
    HEAP32[ptr >> 2] = size[0];
    HEAP32[(ptr >> 2) + 1] = size[1];
  },
  $mpString: function (text) {
    if (text === null || text === undefined) return 0;
    var length = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(length);
    if (ptr) stringToUTF8(text, ptr, length);
    return ptr;
  },

  mpw_output_size__deps: ['$mpr', '$mpSize'],
  mpw_output_size: function (ptr) { mpSize(ptr, mpr()['outputSize']()); },
  mpw_now_ms: function () { return performance.now(); },
  mpw_visibility_epoch__deps: ['$mpr'],
  mpw_visibility_epoch: function () { return mpr()['visibilityEpoch']; },
  mpw_page_hidden: function () { return document.hidden ? 1 : 0; },
  mpw_take_pointer__deps: ['$mpr'],
  mpw_take_pointer: function (ptr, max) { return mpr()['takePointer'](HEAPF32, ptr >> 2, max); },
  mpw_take_keys__deps: ['$mpr'],
  mpw_take_keys: function (ptr, max) { return mpr()['takeKeys'](HEAP32, ptr >> 2, max); },
  mpw_later__deps: ['$getWasmTableEntry'],
  mpw_later: function (fn, arg) { setTimeout(function () { getWasmTableEntry(fn)(arg); }, 0); },
  mpw_first_frame__deps: ['$mpr'],
  mpw_first_frame: function () { mpr()['firstFrame'](); },

  mpw_texture_load__deps: ['$mpr', '$mpSize'],
  mpw_texture_load: function (file, id, ptr) {
    var size = mpr()['loadTexture'](UTF8ToString(file), id);
    if (!size) return 0;
    mpSize(ptr, size);
    return 1;
  },
  mpw_text_texture__deps: ['$mpr', '$mpSize'],
  mpw_text_texture: function (text, pixelSize, bold, id, ptr) {
    var size = mpr()['textTexture'](UTF8ToString(text), pixelSize, !!bold, id);
    if (!size) return 0;
    mpSize(ptr, size);
    return 1;
  },
  mpw_texture_free__deps: ['$mpr'],
  mpw_texture_free: function (id) { mpr()['freeTexture'](id); },
  mpw_text_width__deps: ['$mpr'],
  mpw_text_width: function (text, size, bold) { return mpr()['textWidth'](UTF8ToString(text), size, !!bold); },
  mpw_line_height__deps: ['$mpr'],
  mpw_line_height: function (size, bold) { return mpr()['lineHeight'](size, !!bold); },
  mpw_draw__deps: ['$mpr'],
  mpw_draw: function (ptr, floats, clear) { mpr()['draw'](HEAPF32, HEAPU32, ptr >> 2, floats, clear >>> 0); },

  mpw_clip_load__deps: ['$mpr'],
  mpw_clip_load: function (name, file, id) { return mpr()['loadClip'](UTF8ToString(name), UTF8ToString(file), id) ? 1 : 0; },
  mpw_voice_play__deps: ['$mpr'],
  mpw_voice_play: function (voice, clip, loop, volume) { mpr()['play'](voice, clip, !!loop, volume); },
  mpw_voice_stop__deps: ['$mpr'],
  mpw_voice_stop: function (voice) { mpr()['stop'](voice); },
  mpw_voice_volume__deps: ['$mpr'],
  mpw_voice_volume: function (voice, volume) { mpr()['setVolume'](voice, volume); },
  mpw_voice_pause__deps: ['$mpr'],
  mpw_voice_pause: function (voice, paused) { mpr()['setPaused'](voice, !!paused); },
  mpw_voice_playing__deps: ['$mpr'],
  mpw_voice_playing: function (voice) { return mpr()['isPlaying'](voice) ? 1 : 0; },

  mpw_store_get__deps: ['$mpr', '$mpString'],
  mpw_store_get: function (key) { return mpString(mpr()['storeGet'](UTF8ToString(key))); },
  mpw_store_set__deps: ['$mpr'],
  mpw_store_set: function (key, value) { return mpr()['storeSet'](UTF8ToString(key), UTF8ToString(value)) ? 1 : 0; },
  mpw_store_delete__deps: ['$mpr'],
  mpw_store_delete: function (key) { return mpr()['storeDelete'](UTF8ToString(key)) ? 1 : 0; },
  mpw_store_keys__deps: ['$mpr', '$mpString'],
  mpw_store_keys: function () { return mpString(mpr()['storeKeys']().join('\n')); },
  mpw_store_held_elsewhere__deps: ['$mpr'],
  mpw_store_held_elsewhere: function () { return mpr()['saveHeldElsewhere'] ? 1 : 0; },
  mpw_store_failed__deps: ['$mpr'],
  mpw_store_failed: function () { mpr()['storeFailed'](); },

  mpw_vibrate__deps: ['$mpr'],
  mpw_vibrate: function (millis) { mpr()['vibrate'](millis); },
  mpw_share__deps: ['$mpr'],
  mpw_share: function (text) { return mpr()['share'](UTF8ToString(text)) ? 1 : 0; },
});
