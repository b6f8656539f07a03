// Runs inside the game's script before the game starts (emcc --pre-js). It keeps the game's
// save folder in the browser's IndexedDB and wakes the sound at the player's first touch.

// SDL keeps per-user data under /libsdl, the preferences store's folder among it. The saved
// copy is read into memory before main() runs, so the store finds its file at start-up.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('saved-progress');
  FS.syncfs(true, function (error) {
    if (error) console.error('sparkrun: cannot read the saved progress: ' + error);
    removeRunDependency('saved-progress');
  });
});

// Called by the game after every save (platform/store/file_system.cpp): copies the folder to
// IndexedDB in one transaction, so the stored copy is always a whole save. One copy runs at a
// time; a save made meanwhile is copied right after it.
var persisting = false;
var persistAgain = false;
Module.persistFiles = function () {
  if (persisting) {
    persistAgain = true;
    return;
  }
  persisting = true;
  FS.syncfs(false, function (error) {
    persisting = false;
    if (error) console.error('sparkrun: cannot keep the saved progress: ' + error);
    if (persistAgain) {
      persistAgain = false;
      Module.persistFiles();
    }
  });
};

// Browsers keep sound suspended until the player touches the page. SDL asks for a resume on
// touchstart, which some phone browsers do not count; ending the touch does count.
function wakeSound() {
  var sdl = Module['SDL2'];
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
}
['touchend', 'mouseup', 'keydown'].forEach(function (type) {
  window.addEventListener(type, wakeSound, true);
});
