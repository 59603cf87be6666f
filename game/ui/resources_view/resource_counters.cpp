#include "game/ui/resources_view/resource_counters.hpp"

#include <algorithm>

namespace UI {

void ResourceCounters::Unregister(IntDataValueSavable& counter) {
    _counters.erase(std::remove(_counters.begin(), _counters.end(), &counter), _counters.end());
}

void ResourceCounters::SaveData() {
    for (IntDataValueSavable* counter : _counters)
        counter->Save();
}

}  // namespace UI
