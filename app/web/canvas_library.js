// The page side of the web front end, linked in with --js-library: draws the frames the wasm
// side encodes (app/web/frame_encoder.hpp), watches page visibility, vibrates, and keeps
// window.__bb up to date (with window.__bb.snapshot() for the game's own state) so tests and
// people can see what the game is doing.

mergeInto(LibraryManager.library, {
  $BBPage: {
    // Record layout, mirrored from frame_layout in app/web/frame_encoder.hpp.
    HEADER_SIZE: 8,
    WORLD_SIZE: 25,
    UI_SIZE: 17,
    MAX_POINTS: 8,
    LETTERBOX: '#101114',
    ALIGNS: ['left', 'center', 'right'],
    POINTER_KINDS: ['touch', 'mouse'],
    POINTER_ACTIONS: ['down', 'move', 'up', 'cancel'],
    context: null,

    status: function() {
      if (!window.__bb) window.__bb = {};
      return window.__bb;
    },

    channel: function(v) {
      return Math.max(0, Math.min(255, Math.round(v * 255)));
    },

    color: function(f, i) {
      return 'rgba(' + BBPage.channel(f[i]) + ',' + BBPage.channel(f[i + 1]) + ',' +
             BBPage.channel(f[i + 2]) + ',' + Math.max(0, Math.min(1, f[i + 3])) + ')';
    },

    roundedRect: function(ctx, x, y, w, h, r) {
      r = Math.max(0, Math.min(r, w / 2, h / 2));
      ctx.beginPath();
      ctx.moveTo(x + r, y);
      ctx.arcTo(x + w, y, x + w, y + h, r);
      ctx.arcTo(x + w, y + h, x, y + h, r);
      ctx.arcTo(x, y + h, x, y, r);
      ctx.arcTo(x, y, x + w, y, r);
      ctx.closePath();
    },

    drawWorld: function(ctx, f, i) {
      var shape = f[i];
      ctx.fillStyle = BBPage.color(f, i + 1);
      ctx.beginPath();
      if (shape === 1) {  // sphere: a circle
        ctx.arc(f[i + 6], f[i + 7], Math.max(0, f[i + 8]), 0, 2 * Math.PI);
      } else {
        var count = f[i + 5];
        if (count < 3) return;
        var p = i + 9;
        ctx.moveTo(f[p], f[p + 1]);
        for (var k = 1; k < count; k++) ctx.lineTo(f[p + 2 * k], f[p + 2 * k + 1]);
        ctx.closePath();
      }
      ctx.fill();
    },

    // Sprites have no images on the page yet: an image item shows as its colour. Rects and images
    // are cut to their fill (progress bars are plain colour).
    drawUi: function(ctx, f, i, text) {
      var shape = f[i], x = f[i + 1], y = f[i + 2], w = f[i + 3], h = f[i + 4];
      ctx.fillStyle = BBPage.color(f, i + 5);
      if (shape === 2) {
        var align = BBPage.ALIGNS[f[i + 12]] || 'center';
        ctx.font = 'bold ' + Math.max(1, f[i + 11]) + 'px sans-serif';
        ctx.textAlign = align;
        ctx.textBaseline = 'middle';
        var tx = align === 'left' ? x : align === 'right' ? x + w : x + w / 2;
        ctx.fillText(text, tx, y + h / 2);
        return;
      }
      var fill = f[i + 10];
      if (fill <= 0) return;
      ctx.save();
      if (fill < 1) {
        ctx.beginPath();
        ctx.rect(x, y, w * fill, h);
        ctx.clip();
      }
      BBPage.roundedRect(ctx, x, y, w, h, f[i + 9]);
      ctx.fill();
      ctx.restore();
    },
  },

  bb_draw_frame__deps: ['$BBPage'],
  bb_draw_frame: function(vx, vy, vw, vh, numbers, numberCount, strings, stringLength,
                          frameCount) {
    var canvas = Module['canvas'];
    var ctx = BBPage.context || (BBPage.context = canvas.getContext('2d', {alpha: false}));
    var f = HEAPF32.subarray(numbers >> 2, (numbers >> 2) + numberCount);
    var sw = f[0] > 0 ? f[0] : vw, sh = f[1] > 0 ? f[1] : vh;

    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = BBPage.LETTERBOX;
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.save();
    ctx.beginPath();
    ctx.rect(vx, vy, vw, vh);
    ctx.clip();
    ctx.translate(vx, vy);
    // The list is laid out for the screen size of its tick; normally that is the viewport.
    ctx.scale(vw / sw, vh / sh);
    ctx.fillStyle = BBPage.color(f, 2);
    ctx.fillRect(0, 0, sw, sh);

    var worldCount = f[6], uiCount = f[7], i = BBPage.HEADER_SIZE;
    for (var w = 0; w < worldCount; w++, i += BBPage.WORLD_SIZE) BBPage.drawWorld(ctx, f, i);
    var texts = [];
    for (var u = 0; u < uiCount; u++, i += BBPage.UI_SIZE) {
      var text = '';
      if (f[i] === 2) {
        text = UTF8ToString(strings + f[i + 15], f[i + 16]);
        texts.push(text);
      }
      BBPage.drawUi(ctx, f, i, text);
    }
    ctx.restore();

    var status = BBPage.status();
    status.status = 'running';
    status.frames = frameCount;
    status.worldItems = worldCount;
    status.uiItems = uiCount;
    status.texts = texts;
    status.viewport = {x: vx, y: vy, width: vw, height: vh};
    status.canvas = {width: canvas.width, height: canvas.height};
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
