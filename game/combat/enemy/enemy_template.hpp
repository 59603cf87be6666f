#pragma once
// The object templates of the two enemy kinds, made from the combat content: the model on the
// ground, the body volume on the enemy layer, the stopper ahead of it, the step marker, the
// health label on `labels` (a screen canvas), the puff or the blast with its effect.
#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "game/combat/combat_content.hpp"

namespace game {

engine::Template MakeSimpleEnemyTemplate(const CombatContent& content,
                                         engine::Ref<engine::Transform> labels);
engine::Template MakeBomberEnemyTemplate(const CombatContent& content,
                                         engine::Ref<engine::Transform> labels);

}  // namespace game
