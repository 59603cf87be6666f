#pragma once
// The ease a tween uses: a built-in ease, a custom function or an authored curve (the last one
// set wins).
#include "engine/tween/ease.hpp"
#include "engine/tween/ease_curve.hpp"

namespace engine {

struct Easing {
    Ease ease = kDefaultEase;
    EaseFunction function = nullptr;
    EaseCurve curve;

    float Evaluate(float t) const {
        if (!curve.empty())
            return curve.Evaluate(t);
        if (function)
            return function(t);
        return EvaluateEase(ease, t);
    }
};

}  // namespace engine
