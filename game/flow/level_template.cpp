#include "game/flow/level_template.hpp"

#include "engine/core/world.hpp"
#include "game/controllers/game_raycast.hpp"
#include "game/flow/board_turn.hpp"
#include "game/flow/level.hpp"

namespace game {

engine::Template MakeLevelTemplate(const LevelDefinition& definition) {
    return {definition.name, [](engine::GameObject& root) {
                auto& level = root.AddComponent<Level>();
                engine::GameObject& input =
                    root.world().CreateObject("GameRaycast", &root.transform());
                auto& raycast = input.AddComponent<Game::Scripts::GameControllers::GameRaycast>();
                level.Link({.gameRaycast = raycast});
                root.AddComponent<BoardTurn>().Link({.gameRaycast = raycast});
            }};
}

}  // namespace game
