#pragma once
// The bomber's blast: a trigger volume, live for a moment after the bomber dies from arrows,
// that deals its damage once to every other enemy it touches.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"

namespace Game::Scripts::Gameplay {

class EnemyBase;

class BomberExplosion : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<EnemyBase> bomber;
    };
    void Link(const Links& links) { _links = links; }

    int Damage() const { return _damage; }
    void SetDamage(int value) { _damage = value; }

    void OnTriggerEnter(engine::Collider& other) override;

  private:
    Links _links;
    int _damage = 0;
};

}  // namespace Game::Scripts::Gameplay
