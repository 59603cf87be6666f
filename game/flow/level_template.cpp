#include "game/flow/level_template.hpp"

#include "engine/core/world.hpp"
#include "game/controllers/game_raycast.hpp"
#include "game/flow/level.hpp"

namespace game {

engine::Template MakeLevelTemplate(const LevelDefinition& definition) {
    return {definition.name, [](engine::GameObject& root) {
                auto& level = root.AddComponent<Level>();
                engine::GameObject& input =
                    root.world().CreateObject("GameRaycast", &root.transform());
                level.Link({.gameRaycast =
                                input.AddComponent<Game::Scripts::GameControllers::GameRaycast>()});
            }};
}

}  // namespace game
