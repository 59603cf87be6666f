#pragma once
// The ease a tween uses: a built-in ease, a custom function or an authored curve (the last one
// set wins). Built-in eases are kept as their plain function, picked when the ease is set.
#include <utility>

#include "engine/tween/ease.hpp"
#include "engine/tween/ease_curve.hpp"

namespace engine {

struct Easing {
    EaseFunction function = EaseFunctionOf(kDefaultEase);
    EaseCurve curve;  // used when there is no function

    static Easing Of(Ease ease) { return {EaseFunctionOf(ease), {}}; }
    // A null function or an empty curve leaves the default ease.
    static Easing Of(EaseFunction function) { return function ? Easing{function, {}} : Easing{}; }
    static Easing Of(EaseCurve curve) {
        return curve.empty() ? Easing{} : Easing{nullptr, std::move(curve)};
    }

    float Evaluate(float t) const { return function ? function(t) : curve.Evaluate(t); }
};

}  // namespace engine
