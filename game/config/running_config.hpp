#pragma once
// The configuration as a running world holds it: a copy of the authored values, the enemy
// templates made by the combat builder, and the player's balance, which outlives every rebuild
// of the game scene (the loaded content stays read-only).
#include "engine/core/template.hpp"
#include "engine/core/world_system.hpp"
#include "game/config/balance_data.hpp"
#include "game/config/scene_data.hpp"

namespace game {

// What the combat builder makes the pool's enemies from.
struct EnemyTemplates {
    engine::Template simple;
    engine::Template bomber;
};

class RunningConfig : public engine::WorldSystem {
  public:
    explicit RunningConfig(engine::World& world) : WorldSystem(world) {
        _sceneData._balanceData = &_balance;
    }

    SceneData& Data() { return _sceneData; }
    BalanceData& Balance() { return _balance; }
    const BalanceData& Balance() const { return _balance; }

  private:
    SceneData _sceneData;
    BalanceData _balance;
};

}  // namespace game
