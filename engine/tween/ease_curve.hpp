#pragma once
// An authored easing curve: keyframes with tangents, evaluated as cubic Hermite segments (the
// shape designers draw in curve editors). Copies share one immutable key list, so handing a
// curve to a tween never allocates.
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class EaseCurve {
  public:
    EaseCurve() = default;
    // Keys are sorted by time here; authored data need not be.
    explicit EaseCurve(std::vector<CurveKey> keys);
    EaseCurve(std::initializer_list<CurveKey> keys) : EaseCurve(std::vector<CurveKey>(keys)) {}

    // The straight line from (0, 0) to (1, 1).
    static EaseCurve Linear();

    bool empty() const { return !keys_ || keys_->empty(); }
    // Before the first key the curve holds the first value, after the last key the last value.
    float Evaluate(float t) const;

  private:
    std::shared_ptr<const std::vector<CurveKey>> keys_;
};

}  // namespace engine
