#pragma once
// One range of the multiplier gauge: the multiplier it stands for and its stretch of the
// pointer's axis (degrees about z for a needle, local x for a slider), both ends included.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace UI {

class MultiplierBonusPanel;

class MultipierBonusData {
  public:
    MultipierBonusData() = default;
    MultipierBonusData(float multiplyScoreValue, engine::Vec2 minMaxOffset)
        : multiplyScoreValue(multiplyScoreValue), minMaxOffset(minMaxOffset) {}

    float MultiplyScoreValue() const { return multiplyScoreValue; }
    engine::Vec2 MinMaxOffset() const { return minMaxOffset; }
    engine::Vec2 GlobalRange() const { return globalRange; }

    // Keeps the panel and copies its sweep range.
    void Init(MultiplierBonusPanel& panel);
    void ChangeOffset(engine::Vec2 offset) { minMaxOffset = offset; }
    void ChangeMinOffsetValue(float value) { minMaxOffset.x = value; }
    void ChangeMaxOffsetValue(float value) { minMaxOffset.y = value; }
    // Asks the panel to fit this range between its neighbours.
    void Recalculate();

  private:
    float multiplyScoreValue = 0;
    engine::Vec2 minMaxOffset{0, 0};  // (min, max)
    engine::Vec2 globalRange{0, 0};
    engine::Ref<MultiplierBonusPanel> multiplierBonusPanel;
};

}  // namespace UI
