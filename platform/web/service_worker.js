// Keeps this build of the game for a start without a network. The build stamps its version and
// its files in (platform/web/site.mjs); a new build is a new worker with a cache of its own,
// which takes over at once and drops the old build's cache.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "four-rooms-" + VERSION;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE)
    // Checked with the server, so that no stale copy of the browser's cache gets in.
    .then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("four-rooms-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The build's files from the cache (the page's address with any query is the page itself);
// everything else, such as the walkthrough pages, from the network.
self.addEventListener("fetch", (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== "GET" || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  let rel = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (rel === "") rel = "index.html";
  if (rel === null || !FILES.includes(rel)) return;
  e.respondWith(caches.open(CACHE).then((c) => c.match(rel)).then((hit) => hit || fetch(e.request)));
});
