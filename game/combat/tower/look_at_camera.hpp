#pragma once
// Turns its object to face the way the main camera looks, once, when it starts.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"

namespace Game::Scripts::Gameplay {

class LookAtCamera : public engine::Behaviour {
  public:
    void Start() override {
        _mainCamera = engine::Camera::main(world());
        if (engine::Camera* camera = _mainCamera.Get())
            transform().SetRotation(camera->transform().rotation());
    }

  private:
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Game::Scripts::Gameplay
