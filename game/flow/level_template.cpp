/*
 * Builds a level's object tree from its definition: a Level on the root, with a GameRaycast child
 * and one child for each spawn point. Nothing is created when the template is made; the stored
 * function does the work when it is run on a root object, and links the children into the Level at
 * the end.
 */
#include "game/flow/level_template.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "game/board/game_raycast.hpp"
#include "game/combat/enemy_pool/spawn_point.hpp"
#include "game/flow/level.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::SpawnPoint;

Level::SpawnPointList MakeSpawnPoints(engine::GameObject& root, const char* name,
                                      const std::vector<SpawnPointDefinition>& points) {
    Level::SpawnPointList made;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Names carry the index, so the third start point is "StartSpawnPoint (2)".
        engine::GameObject& go = root.world().CreateObject(
            std::string(name) + " (" + std::to_string(i) + ")", &root.transform());
        go.transform().SetLocalPosition(points[i].position);
        auto& point = go.AddComponent<SpawnPoint>();
        point.Link({.spawnSimpleEnemy = points[i].spawnSimpleEnemy,
                    .spawnBomberEnemy = points[i].spawnBomberEnemy});
        // Keeps the order of the definition, which waves follow while they aren't random.
        made.emplace_back(point);
    }
    return made;
}

}  // namespace

engine::Template MakeLevelTemplate(const LevelDefinition& definition) {
    // The definition is captured by value, so the template doesn't depend on the caller's object
    // staying alive.
    return {definition.name, [definition](engine::GameObject& root) {
                auto& level = root.AddComponent<Level>();
                engine::GameObject& input =
                    root.world().CreateObject("GameRaycast", &root.transform());
                auto& raycast = input.AddComponent<Game::Scripts::GameControllers::GameRaycast>();
                level.Link({
                    .gameRaycast = raycast,
                    .startSpawnTransforms =
                        MakeSpawnPoints(root, "StartSpawnPoint", definition.startSpawnPoints),
                    .baseSpawnTransforms =
                        MakeSpawnPoints(root, "BaseSpawnPoint", definition.baseSpawnPoints),
                    .isBomberInLevel = definition.isBomberInLevel,
                    .maxBomerInLevel = definition.maxBomberInLevel,
                    .percentSpawnBomber = definition.percentSpawnBomber,
                });
            }};
}

}  // namespace game
