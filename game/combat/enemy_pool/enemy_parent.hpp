#pragma once
// The two nodes under which the pooled enemies are kept between levels, on the object that
// holds the levels, so replacing a level never removes them.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace Game::Scripts::Gameplay {

class EnemyParent : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<engine::Transform> enemySimpleTransform;
        engine::Ref<engine::Transform> enemyBomberTrasform;
    };
    void Link(const Links& links) {
        _enemySimpleTransform = links.enemySimpleTransform;
        _enemyBomberTrasform = links.enemyBomberTrasform;
    }

    engine::Transform& EnemySimpleTransform() const { return *_enemySimpleTransform; }
    engine::Transform& EnemyBomberTrasform() const { return *_enemyBomberTrasform; }

  private:
    engine::Ref<engine::Transform> _enemySimpleTransform;
    engine::Ref<engine::Transform> _enemyBomberTrasform;
};

}  // namespace Game::Scripts::Gameplay
