#pragma once
// The two scenes of the game: the boot scene (build index 0), which loads the game scene
// (build index 1), built from the loaded content.
#include "engine/core/world.hpp"
#include "game/scene/game_content.hpp"

namespace game {

inline constexpr int kBootSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

// Registers both scenes; `content` must outlive the world's use of them.
void RegisterScenes(engine::World& world, const GameContent& content);

void BuildGameScene(engine::World& world, const GameContent& content);

// Brings up the engine systems the game uses, registers the scenes and loads the boot scene.
void StartGame(engine::World& world, const GameContent& content);

}  // namespace game
