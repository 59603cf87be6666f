#pragma once
// The last stage of the mix: loud sums are turned down, never wrapped or hard-clipped. The gain
// drops at once to what the loudest sample needs and recovers over a tenth of a second.
#include <cstddef>

namespace engine::audio {

class Limiter {
  public:
    static constexpr float kCeiling = 0.98f;

    void Process(float* samples, std::size_t count);
    float gain() const { return gain_; }

  private:
    float gain_ = 1;
};

}  // namespace engine::audio
