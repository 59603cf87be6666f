#pragma once
// The page-side functions of the browser's sound, implemented in app/web/audio_library.js.
#include <cstddef>

extern "C" {

// Keeps `frames` mono samples at 48 kHz as the page's buffer for sound `sound`.
void bb_audio_buffer(int sound, const float* samples, std::size_t frames);
void bb_audio_start(int voice, int sound, float rate, float gain, int loop);
void bb_audio_gain(int voice, float gain);
void bb_audio_stop(int voice);
// 1: the page's sound is suspended (hidden page); 0: it runs again (once a touch has allowed it).
void bb_audio_pause(int paused);
}
