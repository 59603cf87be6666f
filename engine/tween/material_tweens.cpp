/*
 * Tweens a named colour of a renderer's first material. MaterialColor packs the end colour into
 * lanes and hands the property name to Create; the channel gets the name from the hooks, both to
 * capture the starting colour and to write each interpolated one.
 */
#include "engine/tween/material_tweens.hpp"

#include "engine/tween/tween_system.hpp"

namespace engine::tween {
namespace {

static_assert(TweenHooks::kMaxName >= Material::kMaxNameLength,
              "a tween must be able to keep every material property name");

using ColorLanes = TweenValueTraits<Color>;

// The cast is unchecked, so the target must be a MeshRenderer.
Material& FirstMaterial(Object* target) {
    return static_cast<MeshRenderer*>(target)->material();
}

const TweenChannel kMaterialColor{
    [](TweenChannelState& s, Object* target, TweenHooks& hooks) {
        s.from = ColorLanes::Pack(FirstMaterial(target).GetColor(hooks.Name()));
    },
    [](const TweenChannelState& s, Object* target, TweenHooks& hooks, double eased) {
        FirstMaterial(target).SetColor(hooks.Name(), ColorLanes::Unpack(Lerp(s.from, s.to, eased)));
    },
};

}  // namespace

Tween MaterialColor(MeshRenderer& renderer, std::string_view property, Color to, float duration) {
    TweenChannelState s;
    s.to = ColorLanes::Pack(to);
    return Tweens(renderer.world()).Create(renderer.Id(), kMaterialColor, s, duration, property);
}

}  // namespace engine::tween
