#pragma once
// What a front end does with the audio system's decisions. The system picks voices, gains and
// when to stop; a backend only renders them: the reference mixer in memory (headless runs,
// tests), the window's sound device, the page's Web Audio graph.
#include "engine/audio/sound_bank.hpp"

namespace engine::audio {

// Voice numbers the system hands out: 0..kEffectVoices-1 for effects, then the music's two
// (one fading out while the other fades in).
inline constexpr int kEffectVoices = 16;
inline constexpr int kMusicVoices = 2;
inline constexpr int kVoices = kEffectVoices + kMusicVoices;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // The bank's samples (rendered), kept by the caller while this backend may play them.
    virtual void LoadBank(const SoundBank& bank) = 0;
    // Starts `sound` on `voice` (a voice still sounding is replaced), at `rate` times its speed.
    virtual void Start(int voice, SoundId sound, float rate, float gain, bool loop) = 0;
    // A new gain for a playing voice, reached over a few milliseconds so it does not click.
    virtual void SetGain(int voice, float gain) = 0;
    // Ends a voice with a few milliseconds' fade.
    virtual void Stop(int voice) = 0;
    // Paused: silent, every voice held where it is until resumed.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine::audio
