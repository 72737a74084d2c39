// Keeps the page's files for playing offline. The build writes the version, a digest of the files, in
// place of the word below, so a new build is a new cache that replaces the old one.
const VERSION = 'STICKFIX_VERSION';
const FILES = ['./', 'index.html', 'stickfix.js', 'stickfix.wasm', 'stickfix.data', 'manifest.webmanifest',
               'icons/icon-32.png', 'icons/icon-128.png', 'icons/icon-256.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(VERSION)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== VERSION).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cached copy first. Installing asks the server only whether each file changed (no-cache), so a file
// the page has just loaded is not fetched again, and a new version's files are always its own.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(VERSION).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
