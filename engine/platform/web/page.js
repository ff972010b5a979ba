// The page around the game (linked in before the game's own code): its options from the
// address, its files in the browser's storage, and its sound.

// ?args=--bot%20--levels%202 passes the game's command-line options.
Module['arguments'] = (new URLSearchParams(location.search).get('args') || '')
  .split(' ').filter(function (arg) { return arg.length > 0; });

// SDL's preference path is under /libsdl: that folder lives in IndexedDB. It is read before main
// runs; the game writes it back after each save, and the page once more when it goes away.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('ruzar-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('ruzar: cannot read the browser storage: ' + error);
    removeRunDependency('ruzar-storage');
  });
});
window.addEventListener('pagehide', function () {
  if (typeof FS !== 'undefined' && FS.syncfs) FS.syncfs(false, function () {});
});

// Browsers start sound suspended until the player touches the page; a hidden page is silent.
(function () {
  var unlocked = false;
  function context() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  function unlock() {
    var audio = context();
    if (!audio) return;
    unlocked = true;
    if (audio.state !== 'running') audio.resume();
  }
  ['pointerdown', 'pointerup', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    var audio = context();
    if (!audio) return;
    if (document.hidden) audio.suspend();
    else if (unlocked) audio.resume();
  });
})();
