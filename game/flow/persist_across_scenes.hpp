#pragma once
// Marks its object to survive scene loads as soon as it is created.
#include "engine/core/behaviour.hpp"
#include "engine/core/world.hpp"

class PersistAcrossScenes : public engine::Behaviour {
  public:
    void Awake() override { world().DontDestroyOnLoad(gameObject()); }
};
