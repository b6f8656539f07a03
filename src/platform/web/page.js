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

// The screen stays on while a level is played (the game says so through keepScreenAwake,
// platform/window.cpp); the lock is let go on pause, on the menu and when the page is hidden,
// and taken again on the page's return while the game still wants it.
var screenWanted = false;
var screenLock = null;  // the held lock
var screenAsking = false;  // a request on its way
function updateScreenLock() {
  var want = screenWanted && document.visibilityState === 'visible' && !!navigator.wakeLock;
  if (want && !screenLock && !screenAsking) {
    screenAsking = true;
    navigator.wakeLock.request('screen').then(function (lock) {
      screenAsking = false;
      screenLock = lock;
      lock.addEventListener('release', function () {
        if (screenLock === lock) screenLock = null;
      });
      updateScreenLock();  // the game may no longer want it
    }, function () {
      screenAsking = false;  // refused (battery saving): the screen may dim
    });
  } else if (!want && screenLock) {
    var lock = screenLock;
    screenLock = null;
    lock.release();
  }
}
Module.keepScreenAwake = function (awake) {
  screenWanted = !!awake;
  updateScreenLock();
};
document.addEventListener('visibilitychange', updateScreenLock);
