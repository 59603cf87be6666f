/*
 * Turns a level definition into a template whose callback attaches a Level, a child input object
 * and a BoardTurn to the root; of the definition, only the name is used.
 */
#include "game/content/level_template.hpp"

#include "engine/core/world.hpp"
#include "game/controllers/game_raycast.hpp"
#include "game/flow/board_turn.hpp"
#include "game/flow/level.hpp"

namespace game {

engine::Template MakeLevelTemplate(const LevelDefinition& definition) {
    return {
        definition.name, [](engine::GameObject& root) {
            auto& level = root.AddComponent<Level>();
            engine::GameObject& input = root.world().CreateObject("GameRaycast", &root.transform());
            level._gameRaycast = input.AddComponent<Game::Scripts::GameControllers::GameRaycast>();
            // Level and BoardTurn share this one GameRaycast, so both see the same input flag.
            root.AddComponent<BoardTurn>()._gameRaycast = level._gameRaycast;
        }};
}

}  // namespace game
