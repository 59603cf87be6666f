// The page side of the browser's sound (app/web/web_audio.hpp): one AudioContext with a
// limiter before the speakers, a buffer per sound, a source and a gain per voice. Browsers keep
// a page silent until the player touches it: the context is resumed on the first touch, click
// or key, and suspended while the page is hidden. window.__bb.audio tells tests what it does.

mergeInto(LibraryManager.library, {
  $BBAudio: {
    RAMP: 0.004,  // seconds, as the engine's own mixer ramps gains
    context: null,
    output: null,
    buffers: [],
    voices: [],
    started: 0,
    unlocked: false,  // a touch has allowed sound
    hidden: false,

    report: function() {
      if (!window.__bb) window.__bb = {};
      window.__bb.audio = {
        state: BBAudio.context ? BBAudio.context.state : 'unavailable',
        started: BBAudio.started,
        buffers: BBAudio.buffers.length,
        unlocked: BBAudio.unlocked,
      };
    },

    wake: function() {
      if (BBAudio.context && BBAudio.unlocked && !BBAudio.hidden)
        BBAudio.context.resume().catch(function() {});
    },

    setUp: function() {
      if (BBAudio.context) return BBAudio.context;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      var context;
      try {
        context = new Context({sampleRate: 48000, latencyHint: 'interactive'});
      } catch (e) {
        context = new Context();
      }
      // A sum of loud voices is turned down, never clipped: the engine's limiter's role.
      var limiter = context.createDynamicsCompressor();
      limiter.threshold.value = -1;
      limiter.knee.value = 0;
      limiter.ratio.value = 20;
      limiter.attack.value = 0.001;
      limiter.release.value = 0.1;
      limiter.connect(context.destination);
      BBAudio.context = context;
      BBAudio.output = limiter;
      // Some browsers (headless ones, desktops the player has used a lot) would start at once;
      // every page keeps the same rule instead: sound from the first touch on.
      context.suspend().catch(function() {});
      context.onstatechange = BBAudio.report;
      var unlock = function() {
        BBAudio.unlocked = true;
        BBAudio.wake();
        BBAudio.report();
      };
      ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(type) {
        window.addEventListener(type, unlock, {capture: true, passive: true});
      });
      BBAudio.report();
      return context;
    },

    release: function(voice, when) {
      var v = BBAudio.voices[voice];
      if (!v) return;
      BBAudio.voices[voice] = null;
      v.gain.gain.cancelScheduledValues(when);
      v.gain.gain.setTargetAtTime(0, when, BBAudio.RAMP / 3);
      try {
        v.source.stop(when + 5 * BBAudio.RAMP);
      } catch (e) {
        // already ended
      }
    },
  },

  bb_audio_buffer__deps: ['$BBAudio'],
  bb_audio_buffer: function(sound, samples, frames) {
    var context = BBAudio.setUp();
    if (!context || frames < 1) return;
    var buffer = context.createBuffer(1, frames, 48000);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames), 0);
    BBAudio.buffers[sound] = buffer;
    BBAudio.report();
  },

  bb_audio_start__deps: ['$BBAudio'],
  bb_audio_start: function(voice, sound, rate, gain, loop) {
    var context = BBAudio.context, buffer = BBAudio.buffers[sound];
    if (!context || !buffer) return;
    // An effect missed while sound was not allowed is not owed later; loops wait for it.
    if (!loop && (!BBAudio.unlocked || BBAudio.hidden)) return;
    var now = context.currentTime;
    BBAudio.release(voice, now);
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = !!loop;
    source.playbackRate.value = rate;
    var level = context.createGain();
    level.gain.value = gain;
    source.connect(level);
    level.connect(BBAudio.output);
    var entry = {source: source, gain: level};
    source.onended = function() {
      if (BBAudio.voices[voice] === entry) BBAudio.voices[voice] = null;
      level.disconnect();
    };
    source.start(now);
    BBAudio.voices[voice] = entry;
    if (!loop) BBAudio.started++;
    BBAudio.report();
  },

  bb_audio_gain__deps: ['$BBAudio'],
  bb_audio_gain: function(voice, gain) {
    var v = BBAudio.voices[voice];
    if (!v) return;
    var now = BBAudio.context.currentTime;
    v.gain.gain.cancelScheduledValues(now);
    v.gain.gain.setTargetAtTime(gain, now, BBAudio.RAMP / 3);
  },

  bb_audio_stop__deps: ['$BBAudio'],
  bb_audio_stop: function(voice) {
    if (BBAudio.context) BBAudio.release(voice, BBAudio.context.currentTime);
  },

  bb_audio_pause__deps: ['$BBAudio'],
  bb_audio_pause: function(paused) {
    BBAudio.hidden = !!paused;
    if (!BBAudio.context) return;
    if (paused) BBAudio.context.suspend().catch(function() {});
    else BBAudio.wake();
    BBAudio.report();
  },
});
