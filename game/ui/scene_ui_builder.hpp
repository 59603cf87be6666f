#pragma once
// The ui subsystem's part of the game scene: the game, victory and losing windows, built from the
// ui section and linked into the SceneUI that holds them.
#include "engine/core/world.hpp"
#include "game/ui/ui_content.hpp"

class SceneUI;

namespace game {

// `towerCount`: the towers the losing window can name, one a column of the field.
SceneUI& BuildSceneUI(engine::World& world, const UiContent& content, int towerCount);

}  // namespace game
