#pragma once
// The resource wallet as game code reaches it: forwards to the current world's ResourceCounters.
// LoadAllData and ResetAllData go over the scene view's known resource types.
#include "engine/events/owned_event.hpp"
#include "game/ui/resources_view/resource_type.hpp"

namespace UI::ResourcesView {

class ResourceCounters;

class ResourceHandler {
  public:
    using ValueEvent = engine::OwnedEvent<ResourceCounters, Enums::ResourceType, int>;
    static ValueEvent& OnValueSet();
    static ValueEvent& OnValueAdded();
    static ValueEvent& OnValueSubtracted();
    static ValueEvent& OnValueChanged();

    // A negative amount throws std::out_of_range ("ArgumentOutOfRange_BadAddedValue") and
    // changes nothing.
    static void AddResource(Enums::ResourceType type, int addedValue, bool autoSave);
    // A negative amount throws ("ArgumentOutOfRange_BadSubtractedValue"); one that would take
    // the count below 0 answers false and changes nothing.
    static bool TrySubtractResource(Enums::ResourceType type, int subtractValue, bool autoSave);
    static int GetResourceCount(Enums::ResourceType type);
    static void LoadData(Enums::ResourceType type);
    static void LoadAllData();
    static void SaveData(Enums::ResourceType type);
    static void SaveData();
    // Every known type back to 0, with its events, and saved.
    static void ResetAllData();
};

}  // namespace UI::ResourcesView
