// The page as a phone app: the worker that keeps it for offline play, fullscreen on the first
// touch, and the screen kept on while a level is played. Each is best effort: a browser without
// one of them runs the game as before. Runs before the game starts (linked as --pre-js).
var bbPhone = (function() {
  var bb = window.__bb;
  var wake = {levelInPlay: false, shown: !document.hidden, lock: null, pending: false};
  bb.wakeLock = false;

  function syncWakeLock() {
    var wanted = wake.levelInPlay && wake.shown;
    if (wanted && !wake.lock && !wake.pending && navigator.wakeLock) {
      wake.pending = true;
      navigator.wakeLock.request('screen').then(function(lock) {
        wake.pending = false;
        wake.lock = lock;
        bb.wakeLock = true;
        // The browser lets go by itself when the page is hidden.
        lock.addEventListener('release', function() {
          if (wake.lock !== lock) return;
          wake.lock = null;
          bb.wakeLock = false;
        });
        syncWakeLock();  // the level may have ended meanwhile
      }, function(error) {
        wake.pending = false;
        bb.wakeLockError = String(error);
      });
    } else if (!wanted && wake.lock) {
      var lock = wake.lock;
      wake.lock = null;
      bb.wakeLock = false;
      lock.release().catch(function() {});
    }
  }
  function setShown(shown) {
    wake.shown = shown;
    syncWakeLock();
  }
  document.addEventListener('visibilitychange', function() { setShown(!document.hidden); });
  window.addEventListener('pagehide', function() { setShown(false); });
  window.addEventListener('pageshow', function() { setShown(!document.hidden); });

  // Browsers allow fullscreen only in answer to the player's own touch. An installed app already
  // starts fullscreen, and a mouse means a desktop, where it would only get in the way.
  function fullscreenOnFirstTouch(event) {
    if (event.pointerType === 'mouse') return;
    window.removeEventListener('pointerup', fullscreenOnFirstTouch, true);
    var root = document.documentElement;
    if (!document.fullscreenEnabled || document.fullscreenElement || !root.requestFullscreen ||
        matchMedia('(display-mode: fullscreen)').matches) {
      return;
    }
    root.requestFullscreen({navigationUI: 'hide'}).then(function() {
      bb.fullscreen = true;
      // The game is drawn for portrait; phones only lock the orientation in fullscreen.
      if (screen.orientation && screen.orientation.lock) {
        screen.orientation.lock('portrait').catch(function() {});
      }
    }, function(error) {
      bb.fullscreenError = String(error);
    });
  }
  window.addEventListener('pointerup', fullscreenOnFirstTouch, true);

  // Registered once the game runs, so the worker's first copies come from the downloads the page
  // has just made instead of fetching everything a second time. Browsers offer workers only on
  // https and on this machine's own address.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    Module.postRun = [].concat(Module.postRun || [], function() {
      navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).catch(function(error) {
        bb.offlineError = String(error);
      });
    });
  }

  return {
    setLevelInPlay: function(inPlay) {
      wake.levelInPlay = inPlay;
      syncWakeLock();
    },
  };
})();
