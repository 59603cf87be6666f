#pragma once
// A cell's highlight quad: shown under a dragged figure, coloured by its renderer's first
// material. Shown and hidden by activating its object.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Game::Scripts::Gameplay::VIew {

class FieldBacklight : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<engine::MeshRenderer> backlightMeshRenderer;
    };
    void Link(const Links& links) { _links = links; }

    engine::MeshRenderer& BacklightMeshRenderer() const { return *_links.backlightMeshRenderer; }

  private:
    Links _links;
};

}  // namespace Game::Scripts::Gameplay::VIew
