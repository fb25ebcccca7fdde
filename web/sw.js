// Keeps the page for use offline: every file of this build in one cache,
// named after their digest, filled when the worker installs. Requests are
// answered from that cache first, then from the network; a new build
// installs a new cache and the old one is removed once it takes over, so
// the files of two builds never mix.
'use strict';
const CACHE = 'kelvane-@KELVANE_PAGE_DIGEST@';
const FILES = [
@KELVANE_PAGE_FILES@];

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches.open(CACHE)
            .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'}))))
            .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(
                names.filter((name) => name.startsWith('kelvane-') && name !== CACHE)
                    .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(
        caches.open(CACHE)
            .then((cache) => cache.match(event.request, {ignoreSearch: true}))
            .then((cached) => cached || fetch(event.request)));
});
