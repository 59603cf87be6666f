#pragma once
// The world's haptics: game code plays presets here; the front end installs its backend.
#include "engine/core/world_system.hpp"
#include "engine/services/haptics.hpp"

namespace engine {

class HapticsSystem : public WorldSystem, public Haptics {
public:
    explicit HapticsSystem(World& world) : WorldSystem(world) {}
};

}  // namespace engine
