/*
 * Reads one level's content file into a LevelDefinition. Both spawn lists go through one helper
 * and differ only in the minimum length they demand, and a bomber setting missing from the file
 * leaves the struct's default in place.
 */
#include "game/flow/level_definition.hpp"

#include "game/content/content_file.hpp"

namespace game {
namespace {

// Waves pick among five slots, so a level needs at least five of them.
constexpr std::size_t kMinBaseSpawnPoints = 5;

std::vector<SpawnPointDefinition> LoadSpawnPoints(const ContentNode& list, std::size_t minSize) {
    std::vector<SpawnPointDefinition> points;
    std::size_t n = list.ArraySize(minSize);
    for (std::size_t i = 0; i < n; ++i) {
        ContentNode p = list[i];
        points.push_back(
            {p["position"].Position(), p["spawnSimpleEnemy"].Bool(), p["spawnBomberEnemy"].Bool()});
    }
    return points;
}

}  // namespace

LevelDefinition LevelDefinition::Load(const std::string& root, const std::string& relative) {
    ContentFile file(root, relative);
    ContentNode r = file.Root();
    LevelDefinition level;
    level.file = relative;
    level.name = r["name"].String();
    level.isBomberInLevel = r["isBomberInLevel"].Bool();
    // Without the key the default of 1 stands; a present value is read with the bounds 0 and 60.
    if (r.Has("maxBomberInLevel"))
        level.maxBomberInLevel = r["maxBomberInLevel"].Int(0, 60);
    if (r.Has("percentSpawnBomber"))
        level.percentSpawnBomber = r["percentSpawnBomber"].Int(0, 100);
    level.startSpawnPoints = LoadSpawnPoints(r["startSpawnPoints"], 0);
    level.baseSpawnPoints = LoadSpawnPoints(r["baseSpawnPoints"], kMinBaseSpawnPoints);
    // Comes last, after the code has looked up every key it uses.
    file.RefuseUnknownKeys();
    return level;
}

}  // namespace game
