#pragma once
// The stopper ahead of an enemy's body: when it meets a tower, the enemy's step stops where it
// is (its run flag stays as it was).
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"

namespace Game::Scripts::Gameplay {

class EnemyBase;

class MovedBox : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<EnemyBase> enemy;
    };
    void Link(const Links& links) { _links = links; }

    void OnTriggerEnter(engine::Collider& other) override;

  private:
    Links _links;
};

}  // namespace Game::Scripts::Gameplay
