/*
 * Keeps a savable count for each resource type and announces changes through events. Reads and
 * changes go through Entry, which creates a missing count. Adding and subtracting validate first,
 * store the new total, raise the specific event before the general one, and save only on request.
 */
#include "game/ui/resources_view/resource_counters.hpp"

#include <stdexcept>
#include <string>

#include "game/common/saturating.hpp"

namespace UI::ResourcesView {

IntDataValueSavable& ResourceCounters::Entry(Enums::ResourceType type) {
    // Indexing the map inserts a null pointer for a new type, which is filled at once.
    auto& entry = _resources[type];
    if (!entry)
        entry = std::make_unique<IntDataValueSavable>(std::string(Enums::ResourceTypeName(type)));
    return *entry;
}

void ResourceCounters::AddResource(Enums::ResourceType type, int addedValue, bool autoSave) {
    if (addedValue < 0)
        throw std::out_of_range("ArgumentOutOfRange_BadAddedValue");
    IntDataValueSavable& value = Entry(type);
    // The total is capped but the event amount is not: adding 10 at 5 below the largest int
    // reports 10 added, though the count grows by 5.
    const int total = game::SaturatingAdd(value.Value(), addedValue);
    // Storing before raising lets listeners read the new count.
    value.SetValue(total);
    OnValueAdded.Raise(type, addedValue);
    OnValueChanged.Raise(type, total);
    if (autoSave)
        SaveData(type);
}

bool ResourceCounters::TrySubtractResource(Enums::ResourceType type, int subtractValue,
                                           bool autoSave) {
    if (subtractValue < 0)
        throw std::out_of_range("ArgumentOutOfRange_BadSubtractedValue");
    IntDataValueSavable& value = Entry(type);
    const int remainder = game::SaturatingSub(value.Value(), subtractValue);
    // Spending the exact balance succeeds: 50 minus 50 leaves 0, while 50 minus 51 is refused
    // before anything is stored or raised.
    if (remainder < 0)
        return false;
    value.SetValue(remainder);
    OnValueSubtracted.Raise(type, subtractValue);
    OnValueChanged.Raise(type, remainder);
    if (autoSave)
        SaveData(type);
    return true;
}

int ResourceCounters::GetResourceCount(Enums::ResourceType type) {
    return Entry(type).Value();
}

// Announces the current count without changing it; the entry is created even when nobody listens.
void ResourceCounters::LoadData(Enums::ResourceType type) {
    IntDataValueSavable& value = Entry(type);
    if (!OnValueSet.Empty())
        OnValueSet.Raise(type, value.Value());
}

void ResourceCounters::SaveData(Enums::ResourceType type) {
    // Looking up instead of calling Entry avoids creating a count merely to save it.
    if (auto it = _resources.find(type); it != _resources.end())
        it->second->Save();
}

void ResourceCounters::SaveData() {
    for (auto& [type, value] : _resources)
        value->Save();
}

}  // namespace UI::ResourcesView
