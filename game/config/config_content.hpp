#pragma once
// The config section: the configuration file's per-level tables, economy start values and the
// starting balance.
#include <cstddef>
#include <memory>

#include "game/config/balance_data.hpp"
#include "game/config/scene_data.hpp"
#include "game/content/content_file.hpp"

namespace game {

struct ConfigContent {
    // Owned here so SceneData's reference to it stays valid for the whole run.
    std::unique_ptr<BalanceData> balance = std::make_unique<BalanceData>();
    SceneData sceneData;

    // `config` is the root of the configuration file; the per-level tables need a row for each
    // of `levelNumbers` played-level numbers.
    static ConfigContent Load(const ContentNode& config, std::size_t levelNumbers);
};

}  // namespace game
