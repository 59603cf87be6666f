#pragma once
// The config section: the configuration file's per-level tables, economy start values and the
// starting balance. Authored values only: the running game's copy (with the enemy templates and
// the player's balance) is the world's RunningConfig.
#include <cstddef>

#include "game/config/scene_data.hpp"
#include "game/content/content_file.hpp"

namespace game {

struct ConfigContent {
    // Without enemy templates or a balance: those are the running game's.
    SceneData sceneData;
    int initialBalance = 0;

    // `config` is the root of the configuration file; the per-level tables need a row for each
    // of `levelNumbers` played-level numbers.
    static ConfigContent Load(const ContentNode& config, std::size_t levelNumbers);
};

}  // namespace game
