/*
 * Builds a burst of dots as a child object, copies its look into the particle component and leaves
 * the object inactive, so a caller has to activate it before playing the effect.
 */
#include "game/combat/effect_parts.hpp"

namespace game {

engine::ParticleEffect& BuildEffect(engine::World& world, const std::string& name,
                                    const EffectLook& look, engine::Transform* parent,
                                    engine::Vec3 localPosition) {
    engine::GameObject& go = world.CreateObject(name, parent);
    go.transform().SetLocalPosition(localPosition);
    auto& effect = go.AddComponent<engine::ParticleEffect>();
    effect.color = look.colour;
    effect.particleCount = look.count;
    effect.duration = look.duration;
    effect.spread = look.spread;
    effect.deactivateOnFinish = true;
    go.SetActive(false);
    return effect;
}

}  // namespace game
