#pragma once
// The level catalogue: one level template per entry, index 0 first; a debug switch plays one
// chosen template with a chosen level number.
#include <vector>

#include "engine/core/template.hpp"

class PrefabsContainer {
  public:
    bool isDebug = false;
    engine::Template debugLevel;
    int levelNumber = 1;
    std::vector<engine::Template> levels;

    const std::vector<engine::Template>& Levels() const { return levels; }
    bool IsDebug() const { return isDebug; }
    const engine::Template& DebugLevel() const { return debugLevel; }
    int LevelNumber() const { return levelNumber; }
};
