/*
 * Fades a canvas group with a delayed tween and changes its touch flags on the side that keeps it
 * untouchable while it moves: at the end for Show, at the start for Hide. Both first drop the
 * tweens on the group, so an earlier fade does not compete for its alpha. Set writes all three
 * values at once and leaves running tweens alone.
 */
#include "game/ui/canvas_group_extension.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"

namespace {

void CheckNotNegative(float duration, float delay) {
    if (duration < 0)
        throw ArgumentError("Value cannot be negative", "duration");
    if (delay < 0)
        throw ArgumentError("Value cannot be negative", "delay");
}

}  // namespace

void CanvasGroupExtension::Show(engine::CanvasGroup& group, float duration, float delay,
                                Callback callback) {
    CheckNotNegative(duration, delay);
    // Comes after the argument checks, so a rejected call leaves a running fade as it was.
    engine::tween::KillTweensOf(group, false);
    // The group may be gone when the tween ends, so the handler holds a Ref and tests it. The
    // callback runs either way.
    engine::Ref<engine::CanvasGroup> target = group;
    engine::tween::Fade(group, 1, duration)
        .SetDelay(delay)
        .OnComplete([target, callback = std::move(callback)] {
            if (engine::CanvasGroup* g = target.Get()) {
                g->SetInteractable(true);
                g->SetBlocksRaycasts(true);
            }
            if (callback)
                callback();
        });
}

void CanvasGroupExtension::Hide(engine::CanvasGroup& group, float duration, float delay,
                                Callback callback) {
    CheckNotNegative(duration, delay);
    engine::tween::KillTweensOf(group, false);
    engine::Ref<engine::CanvasGroup> target = group;
    engine::tween::Fade(group, 0, duration)
        .SetDelay(delay)
        .OnStart([target] {
            if (engine::CanvasGroup* g = target.Get()) {
                g->SetInteractable(false);
                g->SetBlocksRaycasts(false);
            }
        })
        .OnComplete([callback = std::move(callback)] {
            if (callback)
                callback();
        });
}

void CanvasGroupExtension::Set(engine::CanvasGroup& group, float alpha, bool interactable,
                               bool blocksRaycasts) {
    group.SetAlpha(alpha);
    group.SetInteractable(interactable);
    group.SetBlocksRaycasts(blocksRaycasts);
}

bool CanvasGroupExtension::IsActive(const engine::CanvasGroup& group) {
    float a = group.alpha();
    float tolerance = std::max(0.000001f * std::max(std::fabs(a), 1.0f),
                               8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(1 - a) < tolerance;
}
