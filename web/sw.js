// Offline cache worker: keeps the five generic thumbnails in one cache and answers pages, scripts and
// styles from the network first, everything else from the cache first; it never stores a response.

// The pictures' copies, named as the pages name them.
importScripts('js/picture-widths.js', 'js/pictures.js');

// The one cache. Raise the number with every release that changes a pre-cached picture: the new
// worker deletes the report's other caches (those named with CACHE_PREFIX) when it activates, and
// leaves the caches of other applications on the same origin alone.
const CACHE = 'vrel-ar2025-v38';
const CACHE_PREFIX = 'vrel-ar2025-';
// The five generic thumbnails, as the pages show them on screens up to a phone's (their WebP copies
// up to this width: the chips' and the overlay's pictures there).
const THUMBNAILS = [
  'assets/images/01.jpg',
  'assets/images/02.jpg',
  'assets/images/03.jpg',
  'assets/images/04.jpg',
  'assets/images/05.jpg',
];
const PRECACHED_WIDTH = 720;
// Pre-cached at install, relative to this file.
const ASSETS = THUMBNAILS.flatMap((path) => pictureVariants(path).filter((v) => v.width <= PRECACHED_WIDTH)).map((v) => `./${v.url}`);
// Paths answered from the network first (compared as written: ".HTML" is not one of them): the
// kinds that host/core/file_kind.cpp marks networkFirst, which a unit test holds equal to this list.
const DOCUMENT_SUFFIXES = ['.html', '.js', '.css'];

// All or nothing: one failed download fails the installation and the previous worker stays. Every
// picture is downloaded before the cache is opened, so a failed installation leaves no cache
// behind. The pictures are fetched past the browser's HTTP cache (which may keep them for a day),
// so a release stores the thumbnails as they are published now.
self.addEventListener('install', function onWorkerInstall(event) {
  event.waitUntil(precacheAssets());
  self.skipWaiting();
});

self.addEventListener('activate', function onWorkerActivate(event) {
  event.waitUntil(
    caches.keys().then((names) => Promise.all(names.filter(isOldReportCache).map((name) => caches.delete(name))))
  );
  self.clients.claim();
});

function isOldReportCache(name) {
  return name !== CACHE && name.startsWith(CACHE_PREFIX);
}

function precacheAssets() {
  const downloads = ASSETS.map((url) => {
    const request = new Request(url, { cache: 'reload' });
    return fetch(request).then((response) => {
      if (!response.ok) throw new TypeError(`${url} answered ${response.status}`);
      return [request, response];
    });
  });
  // Stored one after another, in the list's order.
  return Promise.all(downloads).then((answers) =>
    caches
      .open(CACHE)
      .then((cache) => answers.reduce((stored, [request, response]) => stored.then(() => cache.put(request, response)), Promise.resolve()))
  );
}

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
