#include "game/ui/resources_view/resource_handler.hpp"

#include "engine/core/world.hpp"
#include "game/ui/resources_view/resource_counters.hpp"

namespace UI {
namespace {
ResourceCounters& Counters() {
    return engine::World::UseCurrent<ResourceCounters>();
}
}  // namespace

void ResourceHandler::Register(IntDataValueSavable& counter) {
    Counters().Register(counter);
}
void ResourceHandler::Unregister(IntDataValueSavable& counter) {
    Counters().Unregister(counter);
}
void ResourceHandler::SaveData() {
    Counters().SaveData();
}

}  // namespace UI
