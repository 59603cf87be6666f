/*
 * Sorts the keys once on construction and keeps them as a shared immutable list; Evaluate then
 * finds the two keys around t and blends them as one Hermite segment.
 */
#include "engine/tween/ease_curve.hpp"

#include <algorithm>
#include <utility>

namespace engine {

EaseCurve::EaseCurve(std::vector<CurveKey> keys) {
    // Stable, so keys with equal times keep their given order, and such a pair makes a jump in the
    // curve.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    keys_ = std::make_shared<const std::vector<CurveKey>>(std::move(keys));
}

EaseCurve EaseCurve::Linear() {
    return EaseCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
}

float EaseCurve::Evaluate(float t) const {
    if (empty())
        return t;
    const std::vector<CurveKey>& keys = *keys_;
    if (t <= keys.front().time)
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const CurveKey& k) { return time < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    // Greater than zero even with duplicate times, because upper_bound picks the first key
    // strictly later than t.
    float span = b.time - a.time;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so each is multiplied by span to suit s, which runs
    // from 0 to 1.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * span +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * b.inTangent * span;
}

}  // namespace engine
