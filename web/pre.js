// The page's side of the game, run before it starts: the save folder kept in IndexedDB, one tab at a
// time writing it, and a resting game woken by the player's input.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL keeps the per-user folder under /libsdl; the game starts once the folder is loaded and the
  // browser has said whether this tab may write it.
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('stickfix-store');
  var loaded = null, owned = null;
  function settle() {
    if (loaded === null || owned === null) return;
    // A folder that could not be read is not written either, so the last save stays as it was.
    Module.stickfixStore = !loaded ? 'unreadable' : owned ? 'owned' : 'shared';
    removeRunDependency('stickfix-store');
  }
  FS.syncfs(true, function (error) {
    if (error) console.error('stickfix: cannot read the progress kept in this browser: ' + error);
    loaded = !error;
    settle();
  });
  if (!navigator.locks) {  // no locks here (an insecure page): taken as the only tab
    owned = true;
    settle();
    return;
  }
  navigator.locks.request('stickfix-store', { ifAvailable: true }, function (lock) {
    owned = !!lock;
    settle();
    if (lock) return new Promise(function () {});  // held until the tab goes
    // Granted once the tab that has the save goes, and let go at once: the game then says what to do.
    navigator.locks.request('stickfix-store', function () { Module.stickfixStoreFreed = true; });
  });
});

// Writes the folder to IndexedDB; a change while one write is under way is written after it, or at once
// when the tab is hidden or left, since a hidden tab may be gone before the write under way ends.
(function () {
  var writing = 0, again = false, failed = false, waiting = [];
  function write() {
    writing++;
    FS.syncfs(false, function (error) {
      writing--;
      failed = !!error;
      if (error) console.error('stickfix: progress not kept in this browser: ' + error);
      if (writing) return;
      if (again) {
        again = false;
        write();
        return;
      }
      var done = waiting;
      waiting = [];
      done.forEach(function (resolve) { resolve(!failed); });
    });
  }
  Module.stickfixFlush = function () {
    if (writing) again = true;
    else write();
  };
  function writeWaiting() {
    if (!again) return;
    again = false;
    write();
  }
  window.addEventListener('pagehide', writeWaiting);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') writeWaiting();
  });
  // Resolves, true, once every save so far is in IndexedDB (false if the last write failed).
  Module.stickfixSaved = function () {
    return new Promise(function (resolve) {
      if (!writing) resolve(!failed);
      else waiting.push(resolve);
    });
  };
})();

// A browser lets a page sound only after the player's own input, and a phone counts the end of a touch
// (or a click, or a key), not its start: each of those asks again until the sound runs.
['pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
  window.addEventListener(type, function () {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && (audio.state === 'suspended' || audio.state === 'interrupted')) audio.resume().catch(function () {});
  }, { capture: true, passive: true });
});

// A resting game draws a frame only every quarter second: input brings the next one at once.
['pointerdown', 'pointermove', 'pointerup', 'touchstart', 'touchmove', 'touchend', 'keydown', 'keyup',
 'wheel', 'resize', 'focus', 'visibilitychange'].forEach(function (type) {
  window.addEventListener(type, function () {
    if (Module.calledRun) Module._stickfix_wake();
  }, { capture: true, passive: true });
});

// Where a shown object is, for automation: {x, y, text, rect: {x, y, width, height}} in page pixels (the
// rectangle a control's touch area), or null.
Module.stickfixFind = function (name) {
  var found = Module.ccall('stickfix_find', 'string', ['string'], [name]);
  if (!found) return null;
  var parts = found.split(' ');
  var canvas = Module.canvas, box = canvas.getBoundingClientRect();
  var sx = box.width / canvas.width, sy = box.height / canvas.height;
  return {
    x: box.left + Number(parts[0]) * sx,
    y: box.top + Number(parts[1]) * sy,
    rect: { x: box.left + Number(parts[2]) * sx, y: box.top + Number(parts[3]) * sy,
            width: Number(parts[4]) * sx, height: Number(parts[5]) * sy },
    text: parts.slice(6).join(' ')
  };
};

// What a player can see and press now, as a script's `controls` step writes it (the canvas's pixels), and how
// many of those pixels make a CSS pixel.
Module.stickfixControls = function () {
  var canvas = Module.canvas, box = canvas.getBoundingClientRect();
  return { report: Module.ccall('stickfix_controls', 'string', [], []), cssPixel: canvas.width / box.width };
};

// The screen's safe area (a notch, rounded corners, a system bar), as CSS gives it, for the game to keep its
// controls inside: at the start and whenever the page's size or the phone's orientation changes.
(function () {
  var probe = null;
  function give() {
    if (!Module.calledRun) return;
    if (!probe) {
      probe = document.createElement('div');
      probe.id = 'safe-area';
      probe.style.cssText = 'position: fixed; visibility: hidden; pointer-events: none; padding: ' +
          'env(safe-area-inset-top, 0px) env(safe-area-inset-right, 0px) env(safe-area-inset-bottom, 0px) ' +
          'env(safe-area-inset-left, 0px)';
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    Module._stickfix_set_safe_area(parseFloat(style.paddingLeft) || 0, parseFloat(style.paddingTop) || 0,
                                   parseFloat(style.paddingRight) || 0, parseFloat(style.paddingBottom) || 0);
  }
  Module.stickfixReadSafeArea = give;
  Module.postRun = Module.postRun || [];
  Module.postRun.push(give);
  ['resize', 'orientationchange'].forEach(function (type) { window.addEventListener(type, give); });
})();

// F11 or Alt+Enter: the page full screen, asked for while the key is down, as browsers require (the game's
// own switch, which acts a frame later, would be refused).
window.addEventListener('keydown', function (event) {
  if (event.key !== 'F11' && !(event.key === 'Enter' && event.altKey)) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  if (event.repeat) return;
  if (document.fullscreenElement) document.exitFullscreen();
  else Module.canvas.requestFullscreen();
}, { capture: true });
