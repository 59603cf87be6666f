#pragma once
// Lives in the boot scene: loads the game scene, which unloads the boot scene.
#include "engine/core/behaviour.hpp"

class Loader : public engine::Behaviour {
  public:
    static constexpr int kGameSceneBuildIndex = 1;
    void Start() override;
};
