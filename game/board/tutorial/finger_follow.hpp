#pragma once
// Draws a UI element over a point of the world: each frame, after the animations have moved the
// point, the element's pivot is put where the main camera shows it. The lesson's finger moves in
// the world, over the figure and the cells, so it stays on them on any screen shape. While the
// game stands still its image is not drawn.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace Game::Scripts::Gameplay {

class FingerFollow : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<engine::Transform> target;
    };
    void Link(const Links& links) { _links = links; }

    void LateUpdate() override;

  private:
    Links _links;
};

}  // namespace Game::Scripts::Gameplay
