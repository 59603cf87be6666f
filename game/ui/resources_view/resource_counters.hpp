#pragma once
// The world's resource wallet: one persistent count per resource type, made on first use and
// saved under "DataValue " + the type's name, and the four change events. The static
// ResourceHandler forwards here.
#include <map>
#include <memory>

#include "engine/core/world_system.hpp"
#include "engine/events/owned_event.hpp"
#include "game/config/data_value_savable.hpp"
#include "game/ui/resources_view/resource_type.hpp"

namespace UI::ResourcesView {

class ResourceCounters : public engine::WorldSystem {
  public:
    explicit ResourceCounters(engine::World& world) : WorldSystem(world) {}

    engine::OwnedEvent<ResourceCounters, Enums::ResourceType, int> OnValueSet;
    engine::OwnedEvent<ResourceCounters, Enums::ResourceType, int> OnValueAdded;
    engine::OwnedEvent<ResourceCounters, Enums::ResourceType, int> OnValueSubtracted;
    engine::OwnedEvent<ResourceCounters, Enums::ResourceType, int> OnValueChanged;

    // Throws std::out_of_range for a negative amount; totals saturate at the largest int.
    void AddResource(Enums::ResourceType type, int addedValue, bool autoSave);
    bool TrySubtractResource(Enums::ResourceType type, int subtractValue, bool autoSave);
    int GetResourceCount(Enums::ResourceType type);
    void LoadData(Enums::ResourceType type);
    void SaveData(Enums::ResourceType type);
    void SaveData();

  private:
    IntDataValueSavable& Entry(Enums::ResourceType type);

    std::map<Enums::ResourceType, std::unique_ptr<IntDataValueSavable>> _resources;
};

}  // namespace UI::ResourcesView
