// One tab plays at a time, linked in with --js-library. Every tab of the page shares one saved
// store in localStorage, and two playing at once would each write their whole store over the
// other's. So the game starts only in the tab holding the play lock (Web Locks); a later tab
// says "The game is open in another tab" and offers to play there instead. Taking over asks the
// playing tab (BroadcastChannel) to save and stop first, and only then does the new tab read the
// store. A waiting tab also starts by itself once the playing one is closed. Browsers without
// Web Locks play as before.

mergeInto(LibraryManager.library, {
  $BBOneTab: {
    LOCK: 'block-bastion-play',
    MESSAGE: 'The game is open in another tab',
    channel: null,
    release: null,  // lets go of the lock this tab plays under
    stopGame: null,  // the game's own: save, then stop the frames
    overlay: null,

    start: function() {
      if (typeof navigator === 'undefined' || !navigator.locks) return;
      addRunDependency('bb-one-tab');
      if (typeof BroadcastChannel !== 'undefined') {
        BBOneTab.channel = new BroadcastChannel('block-bastion');
        BBOneTab.channel.onmessage = function(event) {
          if (event.data === 'take-over' && BBOneTab.release) BBOneTab.handOver();
        };
      }
      navigator.locks.request(BBOneTab.LOCK, {ifAvailable: true}, function(lock) {
        if (lock) return BBOneTab.play();
        BBOneTab.show('waiting');
        navigator.locks.request(BBOneTab.LOCK, BBOneTab.play);
      });
    },

    report: function(state) {
      if (!window.__bb) window.__bb = {};
      window.__bb.oneTab = state;
    },

    // Holds the lock until this tab hands over (or is closed).
    play: function() {
      BBOneTab.hide();
      BBOneTab.report('playing');
      removeRunDependency('bb-one-tab');
      return new Promise(function(resolve) { BBOneTab.release = resolve; });
    },

    handOver: function() {
      if (BBOneTab.stopGame) BBOneTab.stopGame();
      var release = BBOneTab.release;
      BBOneTab.release = null;
      BBOneTab.show('stopped');
      release();
    },

    // The player asks to play here. A tab that had stopped reloads, so its game starts again
    // from what the other tab saved.
    takeOver: function(stopped) {
      if (BBOneTab.channel) BBOneTab.channel.postMessage('take-over');
      if (stopped) {
        navigator.locks.request(BBOneTab.LOCK, function() { location.reload(); });
      }
    },

    show: function(state) {
      BBOneTab.report(state);
      BBOneTab.hide();
      var box = document.createElement('div');
      box.id = 'bb-one-tab';
      box.setAttribute('role', 'dialog');
      box.style.cssText = 'position:fixed;inset:0;display:flex;flex-direction:column;' +
          'align-items:center;justify-content:center;gap:24px;padding:24px;' +
          'background:#101114;color:#f2f2f2;font:600 20px/1.4 system-ui,sans-serif;' +
          'text-align:center;z-index:10';
      var text = document.createElement('p');
      text.style.margin = '0';
      text.textContent = BBOneTab.MESSAGE;
      var button = document.createElement('button');
      button.textContent = 'Play here';
      button.style.cssText = 'font:700 20px system-ui,sans-serif;padding:14px 36px;' +
          'border:0;border-radius:28px;background:#ffc83d;color:#101114;cursor:pointer';
      button.addEventListener('click', function() {
        button.disabled = true;
        button.textContent = 'Taking over\u2026';
        BBOneTab.takeOver(state === 'stopped');
      });
      box.appendChild(text);
      box.appendChild(button);
      document.body.appendChild(box);
      BBOneTab.overlay = box;
    },

    hide: function() {
      if (BBOneTab.overlay) BBOneTab.overlay.remove();
      BBOneTab.overlay = null;
    },
  },
  $BBOneTab__postset: 'BBOneTab.start();',

  bb_on_hand_over__deps: ['$BBOneTab'],
  bb_on_hand_over: function(stop, userData) {
    BBOneTab.stopGame = function() {
      {{{ makeDynCall('vi', 'stop') }}}(userData);
    };
  },
});
