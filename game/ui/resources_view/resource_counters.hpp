#pragma once
// The world's resource wallet counters; the static ResourceHandler forwards here.
#include <vector>

#include "engine/core/world_system.hpp"
#include "game/config/data_value_savable.hpp"

namespace UI {

class ResourceCounters : public engine::WorldSystem {
  public:
    explicit ResourceCounters(engine::World& world) : WorldSystem(world) {}

    // Counters register for the lifetime of their owner and unregister when it goes.
    void Register(IntDataValueSavable& counter) { _counters.push_back(&counter); }
    void Unregister(IntDataValueSavable& counter);
    // Writes every counter to the store.
    void SaveData();

  private:
    std::vector<IntDataValueSavable*> _counters;
};

}  // namespace UI
