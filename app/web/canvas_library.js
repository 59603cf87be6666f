// The page side of the web front end, linked in with --js-library: publishes what each frame
// drew (the game draws itself with WebGL 2 from the wasm side), shows why the game cannot run
// when it cannot, watches page visibility, vibrates, and keeps window.__bb up to date (with
// window.__bb.snapshot() for the game's own state) so tests and people can see what the game is
// doing.

mergeInto(LibraryManager.library, {
  $BBPage: {
    // Mirrored from FrameReport::kSeparator in app/web/frame_report.hpp.
    LABEL_SEPARATOR: '\x1f',
    POINTER_KINDS: ['touch', 'mouse'],
    POINTER_ACTIONS: ['down', 'move', 'up', 'cancel'],

    status: function() {
      if (!window.__bb) window.__bb = {};
      return window.__bb;
    },

    // An invisible element padded by the safe-area insets, so the browser works them out.
    insetProbe: null,
    sidewaysQuery: null,
    readInsets: function() {
      if (!BBPage.insetProbe) {
        var probe = document.createElement('div');
        probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
            'pointer-events:none;' +
            'padding-left:env(safe-area-inset-left, 0px);' +
            'padding-top:env(safe-area-inset-top, 0px);' +
            'padding-right:env(safe-area-inset-right, 0px);' +
            'padding-bottom:env(safe-area-inset-bottom, 0px);';
        document.body.appendChild(probe);
        BBPage.insetProbe = probe;
      }
      var style = getComputedStyle(BBPage.insetProbe);
      return [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom]
          .map(function(v) { return parseFloat(v) || 0; });
    },
    // A phone or tablet (a coarse pointer) held wider than high; desktops lay out any shape.
    isSideways: function() {
      if (!BBPage.sidewaysQuery) {
        BBPage.sidewaysQuery = matchMedia('(pointer: coarse) and (orientation: landscape)');
      }
      return BBPage.sidewaysQuery.matches;
    },
  },

  bb_page_layout__deps: ['$BBPage'],
  bb_page_layout: function(out) {
    var insets = BBPage.readInsets();
    var sideways = BBPage.isSideways();
    for (var k = 0; k < 4; k++) HEAPF32[(out >> 2) + k] = insets[k];
    HEAPF32[(out >> 2) + 4] = sideways ? 1 : 0;
    var status = BBPage.status();
    status.safeInsets = {left: insets[0], top: insets[1], right: insets[2], bottom: insets[3]};
    if (status.sideways !== sideways) {
      status.sideways = sideways;
      var prompt = document.getElementById('bb-turn');
      if (prompt) prompt.hidden = !sideways;
    }
  },

  bb_report_frame__deps: ['$BBPage'],
  bb_report_frame: function(vx, vy, vw, vh, instanceCount, uiCount, drawCalls, labels,
                            labelsLength, frameCount) {
    var canvas = Module['canvas'];
    var texts = labelsLength > 0 ? UTF8ToString(labels, labelsLength).split(BBPage.LABEL_SEPARATOR) : [''];
    texts.pop();  // every label ends with a separator
    var status = BBPage.status();
    if (status.status !== 'error') status.status = 'running';
    status.frames = frameCount;
    status.worldItems = instanceCount;
    status.uiItems = uiCount;
    status.drawCalls = drawCalls;
    status.texts = texts;
    status.viewport = {x: vx, y: vy, width: vw, height: vh};
    status.canvas = {width: canvas.width, height: canvas.height};
  },

  bb_report_context__deps: ['$BBPage'],
  bb_report_context: function(available, restores) {
    var status = BBPage.status();
    status.context = available ? 'ready' : 'lost';
    status.contextRestores = restores;
  },

  // The page's address may turn multisampling off (?msaa=0) where the screen would have it
  // (multisample_policy.hpp): software rasterisers in tests pay for every sample.
  bb_page_wants_multisampling: function() {
    return new URLSearchParams(window.location.search).get('msaa') === '0' ? 0 : 1;
  },

  bb_show_error__deps: ['$BBPage'],
  bb_show_error: function(message) {
    var text = UTF8ToString(message);
    var status = BBPage.status();
    status.status = 'error';
    (status.errors = status.errors || []).push(text);
    var box = document.getElementById('bb-error') || document.createElement('div');
    box.id = 'bb-error';
    box.setAttribute('role', 'alert');
    box.textContent = text;
    box.style.cssText = 'position:fixed;inset:0;display:flex;align-items:center;' +
        'justify-content:center;padding:2em;text-align:center;color:#e8e8ea;background:#101114;' +
        'font:bold 20px sans-serif;';
    document.body.appendChild(box);
  },

  bb_watch_page_visibility: function(onChange, userData) {
    var notify = function(hidden) {
      {{{ makeDynCall('vii', 'onChange') }}}(userData, hidden ? 1 : 0);
    };
    document.addEventListener('visibilitychange', function() {
      notify(document.visibilityState === 'hidden');
    });
    window.addEventListener('pagehide', function() { notify(true); });
    window.addEventListener('pageshow', function() {
      notify(document.visibilityState === 'hidden');
    });
  },

  bb_report_state__deps: ['$BBPage'],
  bb_report_state: function(paused, saveCount) {
    var status = BBPage.status();
    status.paused = !!paused;
    status.saves = saveCount;
  },

  bb_report_pointer__deps: ['$BBPage'],
  bb_report_pointer: function(kind, action, fingerId, x, y) {
    var status = BBPage.status();
    status.pointerEvents = (status.pointerEvents || 0) + 1;
    status.lastPointer = {
      kind: BBPage.POINTER_KINDS[kind],
      action: BBPage.POINTER_ACTIONS[action],
      finger: fingerId,
      x: x,
      y: y,
    };
  },

  bb_expose_snapshot__deps: ['$BBPage'],
  bb_expose_snapshot: function(take) {
    // Not enumerable: copies of the status (structuredClone, JSON) stay plain data.
    Object.defineProperty(BBPage.status(), 'snapshot', {
      configurable: true,
      value: function() {
        return JSON.parse(UTF8ToString({{{ makeDynCall('i', 'take') }}}()));
      },
    });
  },

  bb_vibrate__deps: ['$BBPage'],
  bb_vibrate: function(durations, count) {
    var pattern = [];
    for (var k = 0; k < count; k++) pattern.push(HEAPU16[(durations >> 1) + k]);
    var status = BBPage.status();
    status.vibrations = (status.vibrations || 0) + 1;
    status.lastVibration = pattern;
    if (typeof navigator.vibrate !== 'function') return;
    try {
      navigator.vibrate(pattern);
    } catch (e) {
      // Some browsers throw instead of refusing quietly; haptics are never worth an error.
    }
  },
});
