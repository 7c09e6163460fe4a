// Keeps the game's own files so it starts and plays with no network after the first visit.
// Other addresses (the promotion catalogue and its icons) are never kept: offline they fail,
// and the promotion strip stays hidden.
'use strict';
// Written in by the build: one version for every file the site serves, and their names.
const kCache = 'dressup-@VERSION@';
const kFiles = [@FILES@];

// A first visit makes the copy itself from what it fetched (page.js), so nothing is fetched
// twice. An update is fetched here, past the browser's cache, while the old version plays on.
self.addEventListener('install', (event) => {
  if (!self.registration.active) return;
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map((f) => new Request(f, {cache: 'reload'})))));
});

// The player taps "A new version is ready" to take it.
self.addEventListener('message', (event) => {
  if (event.data === 'take-update') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('dressup-') && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

const kept = new Set(kFiles.map((f) => new URL(f, self.registration.scope).href));

// The copy first; a file of the site that is not there yet is fetched once and kept. A store
// that is full or failing never costs the player the game: the file is served, only not kept.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  url.search = '';  // the page's options do not make another page
  event.respondWith((async () => {
    const cache = await caches.open(kCache).catch(() => null);
    const hit = cache && await cache.match(url.href).catch(() => null);
    if (hit) return hit;
    const response = await fetch(event.request);
    if (cache && response.ok && kept.has(url.href)) await cache.put(url.href, response.clone()).catch(() => {});
    return response;
  })());
});
