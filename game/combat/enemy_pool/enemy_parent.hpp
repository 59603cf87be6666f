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
    void Link(const Links& links) { _links = links; }

    engine::Transform& EnemySimpleTransform() const { return *_links.enemySimpleTransform; }
    engine::Transform& EnemyBomberTrasform() const { return *_links.enemyBomberTrasform; }

  private:
    Links _links;
};

}  // namespace Game::Scripts::Gameplay
