// Keeps the game's own files so it starts and plays with no network after the first
// visit. Other addresses (the promotion catalogue and its icons) are never kept:
// offline they fail, and the promotion strip stays hidden.
'use strict';
const kCache = 'dressup-@VERSION@';
const kFiles = ['./', 'index.html', 'page.js', 'dressup.js', 'dressup.wasm', 'dressup.data',
                'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('dressup-') && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  url.search = '';  // the page's options do not make another page
  event.respondWith(caches.match(url.href).then((hit) => hit || fetch(event.request)));
});
