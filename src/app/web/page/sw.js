// The offline copy of the game. The files of one build are cached under that
// build's version on install; code files carry a hash of their contents in
// their names, so a page never mixes code of two builds. The page puts the
// packs and the program it fetched into that cache before it registers this
// worker, and the worker fetches only what is not there yet, through the
// browser's HTTP cache, so a first visit downloads each file once. The
// address's `pictures` says which packs (WebP or PNG pictures) the page uses.
// The page itself is asked from the network first (so an update is seen at
// once) and comes from the cache only when the network cannot answer.
'use strict';
// Filled in by the site's packaging: the build's version and its files for each kind of pictures.
const VERSION = '@VERSION@';
const FILES = /* @FILES@ */ {webp: [], png: []};
const CACHE = 'memory-parade-' + VERSION;
const PICTURES = new URL(self.location.href).searchParams.get('pictures') === 'png' ? 'png' : 'webp';

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE)
    .then(function (cache) {
      return Promise.all(FILES[PICTURES].map(function (file) {
        return cache.match(file).then(function (hit) { return hit || cache.add(file); });
      }));
    })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (keys) {
      return Promise.all(keys.filter(function (k) { return k.indexOf('memory-parade-') === 0 && k !== CACHE; })
        .map(function (k) { return caches.delete(k); }));
    })
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).then(function (response) {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then(function (cache) { cache.put('./', copy); });
      }
      return response;
    }).catch(function () {
      return caches.open(CACHE).then(function (cache) { return cache.match('./'); })
        .then(function (hit) { return hit || Response.error(); });
    }));
    return;
  }
  event.respondWith(caches.open(CACHE)
    .then(function (cache) { return cache.match(request, {ignoreSearch: true}); })
    .then(function (hit) { return hit || fetch(request); }));
});
