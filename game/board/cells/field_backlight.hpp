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
    // Whether it was last shown in the busy colour (the drop would be refused).
    bool ShowsBusy() const { return _showsBusy; }
    void SetShowsBusy(bool value) { _showsBusy = value; }

  private:
    Links _links;
    bool _showsBusy = false;
};

}  // namespace Game::Scripts::Gameplay::VIew
