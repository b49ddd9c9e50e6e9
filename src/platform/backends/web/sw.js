// The page's service worker: it keeps one whole build of the game (the page, the program, its
// data and the icons) for play without the network, and takes a new build only when it is whole.
//  - Installing a build downloads each of its files and checks it against the SHA-256 the build
//    listed; one missing or different file (a server half-way through an update) fails the
//    install, and the build already kept goes on serving as it was.
//  - A whole new build replaces the old at once; a page already running keeps what it loaded,
//    and the next load is the new build. The saved game lives in the browser's IndexedDB, which
//    no build touches.
//  - Every request of the page is answered from the kept build (any page address is the page),
//    and from the network only for what the build does not hold.
'use strict';

const BUILD = '@DARKFLOCK_BUILD@';
const FILES = @DARKFLOCK_FILES@;
const CACHE = 'darkflock-' + BUILD;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

const kTypes = { html: 'text/html; charset=utf-8', js: 'text/javascript', wasm: 'application/wasm',
                 data: 'application/octet-stream', webmanifest: 'application/manifest+json', png: 'image/png' };

async function keep(cache, file) {
  // The program's files are named by their content, so a copy the browser already holds will do;
  // the rest is asked for again (the server answers "not modified" when it is the same).
  const response = await fetch(file.url, { cache: file.immutable ? 'default' : 'no-cache' });
  if (!response.ok) throw new Error(`${file.url}: HTTP ${response.status}`);
  const body = await response.arrayBuffer();
  const digest = hex(await crypto.subtle.digest('SHA-256', body));
  if (digest !== file.sha256) throw new Error(`${file.url} is not the file of build ${BUILD}`);
  const type = kTypes[file.url.split('.').pop()] || 'application/octet-stream';
  await cache.put(file.url, new Response(body, { headers: { 'Content-Type': type } }));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(FILES.map((file) => keep(cache, file)));
    } catch (error) {
      await caches.delete(CACHE);
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('darkflock-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' || name === '') name = 'index.html';
  if (name === 'sw.js') return;
  event.respondWith((async () => {
    const kept = await caches.match(name, { cacheName: CACHE });
    return kept || fetch(request);
  })());
});
