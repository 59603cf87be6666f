#pragma once
// The window's sound: the engine's reference mixer runs in the sound device's callback (through
// SDL2_mixer's hook), fed the audio system's decisions through a lock-free ring, so the window
// sounds exactly like a headless --audio-out run. 48 kHz, about 21 ms of buffer. Without a
// sound device the game runs silent after one warning.
#include <SDL.h>

#include <array>

#include "app/sdl/audio_command_ring.hpp"
#include "engine/audio/reference_mixer.hpp"

namespace bb::sdl {

inline constexpr int kAudioBufferFrames = 1024;  // 21.3 ms at 48 kHz

class SdlAudio : public engine::audio::AudioBackend {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const { return open_; }

    void LoadBank(const engine::audio::SoundBank& bank) override;
    void Start(int voice, engine::audio::SoundId sound, float rate, float gain, bool loop) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override;

  private:
    static void Callback(void* self, Uint8* stream, int bytes);
    void Apply(const AudioCommand& command);
    void Send(const AudioCommand& command);

    AudioCommandRing ring_;
    engine::audio::ReferenceMixer mixer_;  // touched by the device's thread only, once open
    std::array<float, kAudioBufferFrames> mono_{};
    int channels_ = 2;
    bool open_ = false;
    bool subsystem_ = false;
};

}  // namespace bb::sdl
