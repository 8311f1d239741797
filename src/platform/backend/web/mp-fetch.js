// The JavaScript side of FetchHttpService, linked into the program as a
// library beside mp-backend.js; the page runtime's fetch.js does the work.
mergeInto(LibraryManager.library, {
  mpw_fetch_send: function (id, method, url, headers, body) {
    window['mpRuntime']['fetchSend'](id, UTF8ToString(method), UTF8ToString(url), UTF8ToString(headers),
      UTF8ToString(body));
  },
  mpw_fetch_take: function (ptr) {
    var done = window['mpRuntime']['fetchTake']();
    if (!done) return 0;
    HEAP32[ptr >> 2] = done['id'];
    HEAP32[(ptr >> 2) + 1] = done['status'];
    var text = done['text'];
    var length = lengthBytesUTF8(text) + 1;
    var out = _malloc(length);
    if (out) stringToUTF8(text, out, length);
    return out;
  },
  mpw_fetch_page_server: function () {
    var server = window['mpRuntime']['fetchPageServer']();
    if (!server) return 0;
    var length = lengthBytesUTF8(server) + 1;
    var out = _malloc(length);
    if (out) stringToUTF8(server, out, length);
    return out;
  },
});
