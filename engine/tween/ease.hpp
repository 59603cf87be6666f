#pragma once
// Easing functions: map the linear progress of a tween (0 at its start, 1 at its end) to the
// progress of its value. Every ease returns exactly 0 at 0 and exactly 1 at 1, so a finished
// tween lands on its end value; the Back eases overshoot in between.
#include <cstddef>
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};
inline constexpr std::size_t kEaseCount = static_cast<std::size_t>(Ease::InOutBack) + 1;

// What a tween uses when no ease is set: quadratic ease-out (fast start, gentle landing).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom ease as a plain function of the progress.
using EaseFunction = float (*)(float);

// Progress t is clamped to [0, 1] first.
float EvaluateEase(Ease ease, float t);
// The same as a plain function, picked once so that stepping a tween needs no switch.
EaseFunction EaseFunctionOf(Ease ease);

}  // namespace engine
