#pragma once
// One row of the per-level enemy count table.
#include <string>

struct NumberEnemiesInLevel {
    std::string _nameLevel;  // an authoring label only
    int _numberEnemies = 0;

    const std::string& NameLevel() const { return _nameLevel; }
    int NumberEnemies() const { return _numberEnemies; }
};
