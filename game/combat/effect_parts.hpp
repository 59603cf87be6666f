#pragma once
// A hidden one-shot burst under `parent`, as the combat content describes it: it hides itself
// again when it has played out, so pools of effects can find it free.
#include <string>

#include "engine/core/world.hpp"
#include "engine/fx/particle_effect.hpp"
#include "game/combat/combat_content.hpp"

namespace game {

engine::ParticleEffect& BuildEffect(engine::World& world, const std::string& name,
                                    const EffectLook& look, engine::Transform* parent,
                                    engine::Vec3 localPosition);

}  // namespace game
