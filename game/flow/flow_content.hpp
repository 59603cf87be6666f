#pragma once
// The flow section: the level catalogue file and the level files it names.
#include <cstddef>
#include <string>
#include <vector>

#include "game/content/content_file.hpp"
#include "game/flow/level_definition.hpp"
#include "game/flow/prefabs_container.hpp"

namespace game {

struct FlowContent {
    PrefabsContainer catalogue;
    bool levelRandomizerAfterAllLevelsCompleted = false;
    std::vector<LevelDefinition> levels;
    LevelDefinition debugLevel;

    // How many played-level numbers the per-level tables must cover: 1 … N, and the debug
    // level's number when debugging.
    std::size_t LevelNumbers() const;

    // `catalogue` is the root of the catalogue file; level files are read from `root`.
    static FlowContent Load(const std::string& root, const ContentNode& catalogue);
};

}  // namespace game
