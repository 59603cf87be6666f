/*
 * Loads the game scene in Single mode, replacing the current one.
 */
#include "game/flow/loader.hpp"

#include "engine/core/world.hpp"

void Loader::Start() {
    world().scenes().LoadScene(kGameSceneBuildIndex, engine::LoadSceneMode::Single);
}
