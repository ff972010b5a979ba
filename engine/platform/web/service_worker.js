// The page's service worker: it keeps one build's files in a cache named by the build, so that
// a second visit starts without the network. The build's packaging step puts the two lines
// BUILD (a hash of the files) and FILES (their names) in front of this file.

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open('ruzar-' + BUILD).then(function (cache) {
    // Fresh from the server, not from the browser's HTTP cache, so the set is one build.
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

// Older builds go once this one is in charge.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('ruzar-') === 0 && name !== 'ruzar-' + BUILD;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The build's files come from the cache (the page's address ignores its ?args=), anything else
// from the network. The network is tried first for the page itself, so that a new build is
// picked up as soon as it is served; offline, the cached page starts.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var cached = caches.open('ruzar-' + BUILD).then(function (cache) {
    return cache.match(request, { ignoreSearch: true });
  });
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(function () {
      return cached.then(function (response) { return response || Response.error(); });
    }));
    return;
  }
  event.respondWith(cached.then(function (response) { return response || fetch(request); }));
});
