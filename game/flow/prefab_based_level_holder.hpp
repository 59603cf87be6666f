#pragma once
// The object under which level objects are created; its position is where levels stand.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace Game::Scripts::Gameplay {
class EnemyParent;
}

class PrefabBasedLevelHolder : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<Game::Scripts::Gameplay::EnemyParent> enemyParent;
    };
    void Link(const Links& links) { _links = links; }

    const engine::Ref<Game::Scripts::Gameplay::EnemyParent>& EnemyParent() const {
        return _links.enemyParent;
    }

  private:
    Links _links;
};
