// Offline cache worker: keeps the five generic thumbnails in one cache and answers pages, scripts and
// styles from the network first, everything else from the cache first; it never stores a response.

// The one cache. Raise the number with every release that changes a pre-cached picture: the new
// worker deletes every other cache when it activates.
const CACHE = 'vrel-ar2025-v37';
// Pre-cached at install, relative to this file.
const ASSETS = [
  './assets/images/01.jpg',
  './assets/images/02.jpg',
  './assets/images/03.jpg',
  './assets/images/04.jpg',
  './assets/images/05.jpg',
];
// Paths answered from the network first (compared as written: ".HTML" is not one of them).
const DOCUMENT_SUFFIXES = ['.html', '.js', '.css'];

// All or nothing: one failed download fails the installation and the previous worker stays. The
// pictures are fetched past the browser's HTTP cache (which may keep them for a day), so a release
// stores the thumbnails as they are published now.
self.addEventListener('install', function onWorkerInstall(event) {
  const fresh = ASSETS.map((url) => new Request(url, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)));
  self.skipWaiting();
});

self.addEventListener('activate', function onWorkerActivate(event) {
  event.waitUntil(
    caches.keys().then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
  );
  self.clients.claim();
});

self.addEventListener('fetch', function onWorkerFetch(event) {
  const request = event.request;
  event.respondWith(isDocumentRequest(request.url) ? networkFirst(request) : cacheFirst(request));
});

function isDocumentRequest(url) {
  const path = new URL(url).pathname;
  return path === '' || path === '/' || DOCUMENT_SUFFIXES.some((suffix) => path.endsWith(suffix));
}

function cachedResponse(request) {
  return caches.open(CACHE).then((cache) => cache.match(request));
}

// An error status is still the network's answer; only a failed request falls back to the cache.
function networkFirst(request) {
  return fetch(request).catch((error) =>
    cachedResponse(request).then((cached) => {
      if (cached) return cached;
      throw error;
    })
  );
}

function cacheFirst(request) {
  return cachedResponse(request).then((cached) => cached || fetch(request));
}
