// The game offline: every file of the site in one cache named after the files' content. A new
// build has a new name, is fetched whole into its own cache while the old one still serves, and
// then replaces it in one step.
'use strict';
const VERSION = '@WEDDING_SITE_VERSION@';
const FILES = [@WEDDING_SITE_FILES@];
const CACHE = 'shubh-vivah-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // From the server, not the browser's HTTP cache: the files must be this build's.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('shubh-vivah-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's own address may carry a query (?seed=...); it is still the page.
    const cached = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    return cached || fetch(request);
  })());
});
