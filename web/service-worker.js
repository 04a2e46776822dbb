"use strict";
// The page's service worker: it keeps the whole site, so that after one visit the game plays
// with no network. Every request goes to the network first, so that a new version of the site
// is played as soon as there is a network; only when the network fails does the kept copy
// answer. The build writes the list of the site's files and their version into Site below;
// a new version is a new worker, which keeps the new files and drops the old ones. The files of
// the folders in Site.keptWhenSeen (the overviews of the levels) are kept once they were
// fetched, not on the first visit.
const Site = { version: "", files: [], keptWhenSeen: [] };  // filled in by scripts/finish-site
const CacheName = "quorbel-" + Site.version;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CacheName)
    .then((cache) => cache.addAll(Site.files.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("quorbel-") &&
      name !== CacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => KeepWhenSeen(request, response),
    async () => {
      const cache = await caches.open(CacheName);
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw new TypeError("offline, and not kept: " + request.url);
    }));
});

// `response` as it came from the network; kept too when it is a file of a folder kept once seen.
function KeepWhenSeen(request, response) {
  const path = new URL(request.url).pathname;
  const scope = new URL(self.registration.scope).pathname;
  if (response.ok && Site.keptWhenSeen.some((folder) => path.startsWith(scope + folder))) {
    const copy = response.clone();
    caches.open(CacheName).then((cache) => cache.put(request, copy)).catch(() => {});  // full
  }
  return response;
}
