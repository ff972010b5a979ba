// The page around the game (linked in before the game's own code): its options from the
// address, its files in the browser's storage, its sound, and the notices that hold the game.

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

// The game's lines on its error stream carry their level ("ruzar info: ..."): each goes to the
// console at that level.
Module['printErr'] = function (text) {
  if (/^ruzar info: /.test(text)) console.info(text);
  else if (/^ruzar warning: /.test(text)) console.warn(text);
  else console.error(text);
};

// The page holds the game still (the game asks Module.ruzarHold() each frame) while a phone is
// held sideways, and after the page was hidden until the player taps to go on, so that a run
// never moves on unseen. Sound follows: silent while hidden or held.
(function () {
  var unlocked = false;
  var waitingForTap = false;
  var sideways = window.matchMedia('(orientation: landscape) and (max-height: 600px) and (pointer: coarse)');
  function context() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  function holding() { return document.hidden || waitingForTap || sideways.matches; }
  function show(id, shown) {
    var notice = document.getElementById(id);
    if (notice) notice.hidden = !shown;
  }
  function update() {
    show('turn-notice', sideways.matches);
    show('tap-notice', waitingForTap && !sideways.matches);
    var audio = context();
    if (!audio) return;
    if (holding()) audio.suspend();
    else if (unlocked && audio.state !== 'running') audio.resume();
  }
  Module['ruzarHold'] = holding;

  // Browsers start sound suspended until the player touches the page.
  function unlock() {
    var audio = context();
    if (!audio) return;
    unlocked = true;
    if (!holding() && audio.state !== 'running') audio.resume();
  }
  ['pointerdown', 'pointerup', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && Module['calledRun']) waitingForTap = true;
    update();
  });
  sideways.addEventListener('change', function () {
    if (!sideways.matches && Module['calledRun']) waitingForTap = true;
    update();
  });
  // The tap that goes on lands on the notice, not on the game.
  function listen() {
    var notice = document.getElementById('tap-notice');
    if (notice) notice.addEventListener('pointerup', function (event) {
      event.preventDefault();
      waitingForTap = false;
      update();
      unlock();
    });
    update();
  }
  if (document.readyState === 'loading') window.addEventListener('DOMContentLoaded', listen);
  else listen();
})();
