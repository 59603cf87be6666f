#pragma once
// A reward-multiplier gauge: a pointer sweeps back and forth over ranges that each carry a
// multiplier, from the moment its object starts. Every change of the range under the pointer is
// reported; stopping reports the multiplier of the range last entered.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/events/owned_event.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/multipier_bonus_data.hpp"

namespace UI {

enum class MoveType { LocalRotate = 0, LocalMove = 1 };

class MultiplierBonusPanel : public engine::Behaviour {
  public:
    engine::OwnedEvent<MultiplierBonusPanel, float> OnChangeMultiplyValue;
    engine::OwnedEvent<MultiplierBonusPanel, float> OnGetFinalMultiplyValue;

    struct Links {
        float moveDuration = 1;  // one sweep from end to end, seconds
        bool isInverseMove = false;
        engine::EaseCurve moveCurve = engine::EaseCurve::Linear();
        MoveType moveType = MoveType::LocalRotate;
        engine::Vec2 moveRangePointer{0, 0};  // (start, end)
        engine::Ref<engine::Transform> pointer;
        std::vector<MultipierBonusData> multiplierBonusDatas;  // in scale order
    };
    void Link(const Links& links) { _links = links; }

    void Start() override { StartMovePointer(); }

    // Throws std::out_of_range for a move type outside the two.
    void StartMovePointer();
    void StopMovePointer();
    void CheckCurrentMultiply();

    // Range set-up, for authoring.
    void RecalculateAllRanges();
    void InitRanges();
    void AverageValues();
    void RecalculateRanges(MultipierBonusData& multipierBonusData);

    engine::Vec2 MoveRangePointer() const { return _links.moveRangePointer; }
    std::vector<MultipierBonusData>& Ranges() { return _links.multiplierBonusDatas; }
    float CurrentMultiplyValue() const { return _currentMultiplyValue; }

  private:
    float PointerValue() const;
    engine::Routine CheckEveryFrame();

    Links _links;
    float _currentMultiplyValue = 0;
    engine::Sequence _moveSequance;
    int _currentMultipierBonusData = -1;  // index into the ranges; -1: none yet
    engine::RoutineHandle _checkerChangeMultiply;
};

}  // namespace UI
