// HTTP for the program (FetchHttpService): each request is fetched with CORS
// and without cookies, given up after 10 s; its answer waits in a list until
// the program takes it at its next frame. Header values are never logged. The
// ranking server's address is the page's own setting, its
// <meta name="mp-rank-server" content="...">; the program checks it.
'use strict';
(function (rt) {
  const TIMEOUT_MS = 10000;
  const arrived = [];
  rt.fetchSend = function (id, method, url, headersJson, body) {
    let headers = {};
    try { headers = JSON.parse(headersJson); } catch (err) { headers = {}; }
    const init = {method: method, headers: headers, mode: 'cors', credentials: 'omit', cache: 'no-store'};
    if (body && method !== 'GET') init.body = body;
    let timer = null;
    if (typeof window.AbortController === 'function') {
      const abort = new window.AbortController();
      init.signal = abort.signal;
      timer = setTimeout(function () { abort.abort(); }, TIMEOUT_MS);
    }
    window.fetch(url, init).then(function (response) {
      return response.text().then(function (text) {
        arrived.push({id: id, status: response.status || 0, text: response.status ? text : 'no status'});
      });
    }).catch(function (err) {
      arrived.push({id: id, status: 0, text: (err && err.name) || 'the request failed'});
    }).finally(function () {
      if (timer) clearTimeout(timer);
    });
  };
  rt.fetchTake = function () { return arrived.length ? arrived.shift() : null; };
  rt.fetchPageServer = function () {
    const meta = document.querySelector('meta[name="mp-rank-server"]');
    return meta ? meta.getAttribute('content') || '' : '';
  };
})(window['mpRuntime']);
