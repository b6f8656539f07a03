// The page's service worker: keeps one build's files in a cache named after that build and
// serves them from there, so the game starts without a network. A new build's worker fills
// a cache of its own while the old one still serves; it takes over only once no page of the
// old build is open, then drops the old cache: a page never mixes the files of two builds.
const build = '@BUILD_ID@';
const cacheName = 'sparkrun-' + build;
const files = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('sparkrun-') && name !== cacheName).map((name) => caches.delete(name)))));
});

// The page's own settings ride in its address (?level=3), so the search part is ignored.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((cached) => cached ?? fetch(request))));
});
