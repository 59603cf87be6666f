/*
 * Passes the audio system's calls straight to the page and keeps no state of its own, with flags
 * sent as 1 or 0.
 */
#include "app/web/web_audio.hpp"

#include "app/web/audio_bindings.hpp"

namespace bb::web {

void WebAudio::LoadBank(const engine::audio::SoundBank& bank) {
    // The index becomes the buffer's number, so Start's sound must be that index.
    for (int i = 0; i < bank.size(); ++i) {
        const auto& pcm = bank.sound(i).pcm;
        bb_audio_buffer(i, pcm.data(), pcm.size());
    }
}

void WebAudio::Start(int voice, engine::audio::SoundId sound, float rate, float gain, bool loop) {
    bb_audio_start(voice, sound, rate, gain, loop ? 1 : 0);
}

void WebAudio::SetGain(int voice, float gain) {
    bb_audio_gain(voice, gain);
}

void WebAudio::Stop(int voice) {
    bb_audio_stop(voice);
}

void WebAudio::SetPaused(bool paused) {
    bb_audio_pause(paused ? 1 : 0);
}

}  // namespace bb::web
