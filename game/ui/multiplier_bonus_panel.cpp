/*
 * Sweeps a pointer back and forth with a looping two-step tween, while a routine checks each frame
 * which range holds it and raises an event when a new one is entered. Stopping ends both and
 * reports the last value entered. The remaining methods lay the ranges out along the same sweep
 * limits: AverageValues splits the sweep evenly, and RecalculateRanges fits one range against its
 * neighbours.
 */
#include "game/ui/multiplier_bonus_panel.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/routines/waits.hpp"

namespace UI {

// One loop is a leg out and a leg back, so it lasts twice moveDuration. Placing the pointer at the
// first leg's origin makes each loop end where the next begins, without a jump.
void MultiplierBonusPanel::StartMovePointer() {
    engine::Transform& pointer = *_links.pointer;
    const float start = _links.moveRangePointer.x, end = _links.moveRangePointer.y;
    const float duration = _links.moveDuration;
    engine::Sequence sequence = engine::Tweens(world()).CreateSequence();
    switch (_links.moveType) {
        case MoveType::LocalMove: {
            engine::Vec3 p = pointer.localPosition();
            pointer.SetLocalPosition({start, p.y, p.z});
            sequence
                .Append(engine::tween::LocalMoveX(pointer, end, duration).SetEase(_links.moveCurve))
                .Append(
                    engine::tween::LocalMoveX(pointer, start, duration).SetEase(_links.moveCurve));
            break;
        }
        case MoveType::LocalRotate: {
            // Inversion swaps the end the needle sets off from: with limits (-90, 90) it turns
            // from 90 to -90 and back.
            const float a = _links.isInverseMove ? end : start;
            const float b = _links.isInverseMove ? start : end;
            pointer.SetLocalEulerAngles({0, 0, a});
            sequence
                .Append(engine::tween::LocalRotateZ(pointer, b, duration).SetEase(_links.moveCurve))
                .Append(
                    engine::tween::LocalRotateZ(pointer, a, duration).SetEase(_links.moveCurve));
            break;
        }
        default:
            // The sequence already exists at this point, so it is ended before the exception
            // leaves the method.
            sequence.Kill();
            throw std::out_of_range("moveType");
    }
    _moveSequance = sequence.SetLoops(-1);
    _checkerChangeMultiply = StartCoroutine(CheckEveryFrame());
}

engine::Routine MultiplierBonusPanel::CheckEveryFrame() {
    for (;;) {
        CheckCurrentMultiply();
        co_await engine::NextFrame();
    }
}

float MultiplierBonusPanel::PointerValue() const {
    switch (_links.moveType) {
        case MoveType::LocalRotate: {
            const float z = _links.pointer->localEulerAngles().z;
            // Angles above 180 are moved to the negative side so they can match ranges with
            // negative limits: 330 becomes -30, while 180 stays 180.
            return z > 180 ? z - 360 : z;
        }
        case MoveType::LocalMove:
            return _links.pointer->localPosition().x;
    }
    throw std::out_of_range("moveType");
}

void MultiplierBonusPanel::CheckCurrentMultiply() {
    const float p = PointerValue();
    auto& ranges = _links.multiplierBonusDatas;
    // Every range is looked at: on a shared boundary the later one wins this check.
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i) {
        const engine::Vec2 r = ranges[static_cast<size_t>(i)].MinMaxOffset();
        // Both limits count as inside. Skipping the current index avoids repeating the event while
        // the pointer stays within one range, and a pointer outside them all leaves the last index
        // and value in place.
        if (p < r.x || p > r.y || i == _currentMultipierBonusData)
            continue;
        _currentMultipierBonusData = i;
        _currentMultiplyValue = ranges[static_cast<size_t>(i)].MultiplyScoreValue();
        OnChangeMultiplyValue.Raise(_currentMultiplyValue);
    }
}

void MultiplierBonusPanel::StopMovePointer() {
    StopCoroutine(_checkerChangeMultiply);
    _moveSequance.Kill(false);
    // If no range was ever entered, the value reported is still the initial 0.
    OnGetFinalMultiplyValue.Raise(_currentMultiplyValue);
}

// Starts from an even split, so offsets set by hand are replaced while the multipliers stay.
// InitRanges may add an entry, which is why it runs before the loop takes references into the
// vector.
void MultiplierBonusPanel::RecalculateAllRanges() {
    InitRanges();
    for (MultipierBonusData& range : _links.multiplierBonusDatas) {
        range.Init(*this);
        RecalculateRanges(range);
    }
}

void MultiplierBonusPanel::InitRanges() {
    auto& ranges = _links.multiplierBonusDatas;
    // An empty list gets one default range with multiplier 0, which AverageValues then stretches
    // over the sweep.
    if (ranges.empty())
        ranges.emplace_back();
    ranges.back().Init(*this);
    AverageValues();
}

void MultiplierBonusPanel::AverageValues() {
    auto& ranges = _links.multiplierBonusDatas;
    if (ranges.empty())
        return;
    const float start = _links.moveRangePointer.x, end = _links.moveRangePointer.y;
    // With zero between the limits, the two magnitudes add up to the sweep's length. Limits (-90,
    // 90) and 3 ranges give a step of 60: -90 to -30, -30 to 30, and 30 to 90.
    const float step = (std::fabs(start) + std::fabs(end)) / static_cast<float>(ranges.size());
    // Clamping keeps computed edges, rounding included, from passing the sweep's limits.
    const auto limit = [&](float v) { return std::max(std::min(v, end), start); };
    for (size_t i = 0; i < ranges.size(); ++i) {
        ranges[i].Init(*this);
        ranges[i].ChangeOffset({limit(start + step * static_cast<float>(i)),
                                limit(start + step * static_cast<float>(i + 1))});
    }
}

void MultiplierBonusPanel::RecalculateRanges(MultipierBonusData& range) {
    auto& ranges = _links.multiplierBonusDatas;
    // The search compares addresses, so the argument must be an element of this panel's own
    // vector; an equal copy is ignored.
    const auto found = std::find_if(ranges.begin(), ranges.end(),
                                    [&](const MultipierBonusData& r) { return &r == &range; });
    if (found == ranges.end())
        return;
    const size_t i = static_cast<size_t>(found - ranges.begin());
    // The first range is pinned to the sweep's start. Otherwise the previous range gives way: if
    // it spans -90 to -30 and this minimum becomes -50, it shrinks to -90 to -50. A minimum of
    // -100 would pass its start, so it is raised to -90 instead.
    if (i == 0) {
        range.ChangeMinOffsetValue(_links.moveRangePointer.x);
    } else if (range.MinMaxOffset().x < ranges[i - 1].MinMaxOffset().x) {
        range.ChangeMinOffsetValue(ranges[i - 1].MinMaxOffset().x);
    } else {
        ranges[i - 1].ChangeMaxOffsetValue(range.MinMaxOffset().x);
    }
    // The last range is pinned to the sweep's end. A maximum that stays within the next range's
    // end drags that range's minimum along, so the two keep touching.
    if (i + 1 == ranges.size()) {
        range.ChangeMaxOffsetValue(_links.moveRangePointer.y);
    } else if (range.MinMaxOffset().y > ranges[i + 1].MinMaxOffset().y) {
        range.ChangeMaxOffsetValue(ranges[i + 1].MinMaxOffset().x);
    } else {
        ranges[i + 1].ChangeMinOffsetValue(range.MinMaxOffset().y);
    }
}

}  // namespace UI
