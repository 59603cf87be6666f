#pragma once
// The browser's sound: the audio system's decisions played by the page's Web Audio graph, from
// buffers holding the same samples the engine synthesised. The page starts its AudioContext on
// the first touch or key, as browsers require, and suspends it while the page is hidden.
#include "engine/audio/audio_backend.hpp"

namespace bb::web {

class WebAudio : public engine::audio::AudioBackend {
  public:
    void LoadBank(const engine::audio::SoundBank& bank) override;
    void Start(int voice, engine::audio::SoundId sound, float rate, float gain, bool loop) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override;
};

}  // namespace bb::web
