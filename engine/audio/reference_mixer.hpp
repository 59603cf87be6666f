#pragma once
// The engine's own mixer: plays the audio system's decisions sample by sample into a mono
// buffer, with linear interpolation for pitch, short gain ramps and the limiter at the end.
// Headless runs write its output to a file; the window's sound device is fed by one too, so
// what a test measures is what a player hears. Mixing allocates nothing.
#include <array>
#include <cstddef>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/limiter.hpp"

namespace engine::audio {

class ReferenceMixer : public AudioBackend {
  public:
    // Twice the voices: a voice the system replaces fades out in a slot of its own.
    static constexpr int kSlots = 2 * kVoices;
    static constexpr int kRampFrames = kSampleRate / 250;  // 4 ms

    void LoadBank(const SoundBank& bank) override;
    void Start(int voice, SoundId sound, float rate, float gain, bool loop) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override { paused_ = paused; }

    // Writes `frames` samples in [-1, 1] (zeros while paused, with nothing advanced).
    void Mix(float* out, std::size_t frames);
    int SoundingSlots() const;

  private:
    struct Slot {
        const Sound* sound = nullptr;  // null: free
        double position = 0;
        double rate = 1;
        float gain = 0;
        float target = 0;
        float step = 0;  // gain change per frame while ramping
        bool loop = false;
        bool stopping = false;  // freed once its gain reaches zero
    };
    void RampTo(Slot& slot, float target);
    void Release(int voice);
    void MixSlot(Slot& slot, float* out, std::size_t frames);

    const SoundBank* bank_ = nullptr;
    std::array<Slot, kSlots> slots_{};
    std::array<int, kVoices> slotOfVoice_ = MakeUnmapped();
    Limiter limiter_;
    bool paused_ = false;

    static std::array<int, kVoices> MakeUnmapped() {
        std::array<int, kVoices> a{};
        a.fill(-1);
        return a;
    }
};

}  // namespace engine::audio
