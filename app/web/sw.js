// The game kept for offline play. Each build's worker names its own cache after the build and
// lists every file of the page with its digest; pack_site.mjs fills SITE in. A new build's
// worker fills its cache beside the old one and waits: the old build goes on in every open tab
// until the last one is closed, then the new one takes over at the next start and the old
// cache is removed. A page is always all one build.
const SITE = __SITE__;
const PREFIX = 'block-bastion-';
const CACHE = PREFIX + SITE.version;
const INDEX = 'block-bastion.html';

self.addEventListener('install', (event) => {
  event.waitUntil(fillCache());
});

async function fillCache() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(Object.entries(SITE.files).map(async ([name, integrity]) => {
      // Revalidated, so the page's own fresh downloads are reused, and checked against this
      // build's digest: a host caught halfway through a deploy fails the install, the old build
      // goes on, and the next start tries again.
      const response = name === INDEX ? await fetchPage(integrity) :
          await fetch(name, {cache: 'no-cache', integrity});
      if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
      await cache.put(name, response);
    }));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

// Players mostly open the folder's own address: the page downloaded there is then reused, not
// fetched again under its file name. A host that serves no page (or another one) there, or
// sends it on elsewhere, gets the file name.
async function fetchPage(integrity) {
  try {
    const response = await fetch('./', {cache: 'no-cache', integrity});
    if (response.ok && !response.redirected) return response;
  } catch {
    // not this build's page: try its file name
  }
  return fetch(INDEX, {cache: 'no-cache', integrity});
}

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const {request} = event;
  const scope = self.registration.scope;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  const path = new URL(request.url).pathname.slice(new URL(scope).pathname.length);
  const name = path === '' ? INDEX : path;
  if (!Object.hasOwn(SITE.files, name)) return;
  event.respondWith(fromCache(name, request));
});

async function fromCache(name, request) {
  const cached = await (await caches.open(CACHE)).match(name);
  return cached ?? fetch(request);
}
