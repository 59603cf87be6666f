#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_desc.hpp"

namespace engine::audio {
namespace {
// Recovery per sample: about 0.1 s from deep reduction back to unity.
const float kRelease = 1.0f - std::exp2(-1.44269504f / (0.1f * kSampleRate));
}  // namespace

void Limiter::Process(float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const float x = samples[i];
        const float level = std::abs(x);
        gain_ += (1.0f - gain_) * kRelease;
        if (level * gain_ > kCeiling)
            gain_ = kCeiling / level;
        samples[i] = std::clamp(x * gain_, -kCeiling, kCeiling);
    }
}

}  // namespace engine::audio
