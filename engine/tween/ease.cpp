/*
 * Turns linear progress into eased progress with one switch, EaseAt, which is reached in two ways.
 * EvaluateEase runs the switch on every call, while EaseFunctionOf hands out a pointer from a
 * constant table that holds one FixedEase instantiation per ease. Both routes share the clamping
 * and the formulas, so they agree for every enumerator.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/math.hpp"

namespace engine {
namespace {

// The usual overshoot of the Back eases (about 10 %).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float base, int exponent) {
    float r = 1;
    for (int i = 0; i < exponent; ++i)
        r *= base;
    return r;
}

float OutPower(float t, int p) {
    return 1 - Pow(1 - t, p);
}
// The in-out forms run the "in" curve over the first half and its mirror over the second.
float InOutPower(float t, int p) {
    // With p = 2, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 − 0.5² / 2 = 0.875; the
    // halves meet at 0.5.
    return t < 0.5f ? Pow(2 * t, p) / 2 : 1 - Pow(2 - 2 * t, p) / 2;
}

// Inlined into one function per ease below, where the switch folds away.
inline float EaseAt(Ease ease, float t) {
    // The ends are answered before the formulas because some formulas miss them: InExpo would give
    // 2^−10, about 0.001, at 0, and OutExpo about 0.999 at 1. The clamp also keeps the circular
    // eases from taking the root of a negative number.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad:
            return Pow(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return Pow(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuint:
            return Pow(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t))) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from −1 to 0; at t = 0.5 the result is about 1.088, already past the end
            // value.
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (u < 1)
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            u -= 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
    }
    return t;
}

template <Ease E>
float FixedEase(float t) {
    return EaseAt(E, t);
}

template <std::size_t... I>
constexpr std::array<EaseFunction, sizeof...(I)> MakeEaseTable(std::index_sequence<I...>) {
    return {FixedEase<static_cast<Ease>(I)>...};
}

constexpr auto kEaseTable = MakeEaseTable(std::make_index_sequence<kEaseCount>{});

}  // namespace

float EvaluateEase(Ease ease, float t) {
    return EaseAt(ease, t);
}

EaseFunction EaseFunctionOf(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // A value outside the enum gets the linear function instead of reading past the table.
    return i < kEaseTable.size() ? kEaseTable[i]
                                 : kEaseTable[static_cast<std::size_t>(Ease::Linear)];
}

}  // namespace engine
