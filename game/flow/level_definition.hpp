#pragma once
// One level file of the catalogue: its name, bomber settings and spawn points.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace game {

struct SpawnPointDefinition {
    engine::Vec3 position;
    bool spawnSimpleEnemy = false;
    bool spawnBomberEnemy = false;
};

struct LevelDefinition {
    std::string file;
    std::string name;
    bool isBomberInLevel = false;
    int maxBomberInLevel = 1;
    int percentSpawnBomber = 10;
    std::vector<SpawnPointDefinition> startSpawnPoints;
    std::vector<SpawnPointDefinition> baseSpawnPoints;

    // Reads and checks `root/relative`.
    static LevelDefinition Load(const std::string& root, const std::string& relative);
};

}  // namespace game
