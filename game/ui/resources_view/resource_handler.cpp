/*
 * Gives game code static access to the current world's wallet. Single-type calls forward
 * unchanged, while the bulk load and reset walk the types listed by ResourceView and go through
 * the same single-type calls, so they raise the same events.
 */
#include "game/ui/resources_view/resource_handler.hpp"

#include "engine/core/world.hpp"
#include "game/ui/resources_view/resource_counters.hpp"
#include "game/ui/resources_view/resource_data.hpp"
#include "game/ui/resources_view/resource_view.hpp"

namespace UI::ResourcesView {
namespace {
// Resolved on each call instead of being kept, so a call reaches the wallet of whichever world is
// current then.
ResourceCounters& Counters() {
    return engine::World::UseCurrent<ResourceCounters>();
}
}  // namespace

ResourceHandler::ValueEvent& ResourceHandler::OnValueSet() {
    return Counters().OnValueSet;
}
ResourceHandler::ValueEvent& ResourceHandler::OnValueAdded() {
    return Counters().OnValueAdded;
}
ResourceHandler::ValueEvent& ResourceHandler::OnValueSubtracted() {
    return Counters().OnValueSubtracted;
}
ResourceHandler::ValueEvent& ResourceHandler::OnValueChanged() {
    return Counters().OnValueChanged;
}

void ResourceHandler::AddResource(Enums::ResourceType type, int addedValue, bool autoSave) {
    Counters().AddResource(type, addedValue, autoSave);
}
bool ResourceHandler::TrySubtractResource(Enums::ResourceType type, int subtractValue,
                                          bool autoSave) {
    return Counters().TrySubtractResource(type, subtractValue, autoSave);
}
int ResourceHandler::GetResourceCount(Enums::ResourceType type) {
    return Counters().GetResourceCount(type);
}
void ResourceHandler::LoadData(Enums::ResourceType type) {
    Counters().LoadData(type);
}
void ResourceHandler::SaveData(Enums::ResourceType type) {
    Counters().SaveData(type);
}
// Covers the counts the wallet has created so far, not the view's list of types.
void ResourceHandler::SaveData() {
    Counters().SaveData();
}

// Raises OnValueSet once per listed entry, so listeners need to subscribe beforehand to receive
// it.
void ResourceHandler::LoadAllData() {
    for (const ResourceData& data : ResourceView::AllResourceData())
        LoadData(data.Type());
}

void ResourceHandler::ResetAllData() {
    // Subtracting the full count lands exactly on 0, so a count of 25 is accepted and saved as 0.
    // A type already at 0 still raises its events, with an amount of 0.
    for (const ResourceData& data : ResourceView::AllResourceData())
        TrySubtractResource(data.Type(), GetResourceCount(data.Type()), true);
}

}  // namespace UI::ResourcesView
