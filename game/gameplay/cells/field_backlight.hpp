#pragma once
// A cell's highlight quad: shown under a dragged figure, coloured by its renderer's first
// material. Shown and hidden by activating its object.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Game::Scripts::Gameplay::VIew {

class FieldBacklight : public engine::Behaviour {
  public:
    engine::Ref<engine::MeshRenderer> _backlightMeshRenderer;

    engine::MeshRenderer& BacklightMeshRenderer() const { return *_backlightMeshRenderer; }
};

}  // namespace Game::Scripts::Gameplay::VIew
