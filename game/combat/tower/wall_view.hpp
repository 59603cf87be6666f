#pragma once
// The wall at the far end of the road: where a stray arrow comes down it shows one of a few
// pooled hit effects (none when all are busy).
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/fx/particle_effect.hpp"
#include "engine/physics/collider.hpp"

namespace Game::Scripts::Gameplay {

class WallView : public engine::Behaviour {
  public:
    struct Links {
        std::vector<engine::Ref<engine::ParticleEffect>> touchArrowParticles;
    };
    void Link(const Links& links) { _links = links; }

    void OnTriggerEnter(engine::Collider& other) override;

  private:
    Links _links;
};

}  // namespace Game::Scripts::Gameplay
