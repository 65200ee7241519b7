// The offline copy of the game: every file of this build is cached under the
// build's own version when the worker installs; requests are answered from
// that cache first, and a new build's worker drops the caches of older ones.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'halcyra-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('halcyra-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The cache is opened once for all the requests this worker answers.
let opened = null;
const PAGE = new URL('./index.html', self.location).href;

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (!opened) opened = caches.open(CACHE).catch((e) => { opened = null; throw e; });
  event.respondWith(opened.then(async (cache) => {
    // The page itself, whatever its query, is the cached index.html.
    const hit = await cache.match(request.mode === 'navigate' ? PAGE : request);
    return hit || fetch(request);
  }, () => fetch(request)));
});
