/*
 * Fades a canvas group through one tween channel: Fade stores the end alpha and registers the
 * channel under the group's id, the first channel function reads the group's alpha into lane 0,
 * and the second writes the interpolated alpha back.
 */
#include "engine/tween/canvas_group_tweens.hpp"

#include "engine/tween/tween_system.hpp"

namespace engine::tween {
namespace {

CanvasGroup& AsGroup(Object* target) {
    return *static_cast<CanvasGroup*>(target);
}

const TweenChannel kAlpha{
    [](TweenChannelState& s, Object* target, TweenHooks&) {
        s.from.v[0] = AsGroup(target).alpha();
    },
    [](const TweenChannelState& s, Object* target, TweenHooks&, double eased) {
        AsGroup(target).SetAlpha(static_cast<float>(LerpLane(s.from.v[0], s.to.v[0], eased)));
    },
};

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    TweenChannelState s;
    s.to.v[0] = alpha;
    return Tweens(group.world()).Create(group.Id(), kAlpha, s, duration);
}

}  // namespace engine::tween
