#include "game/ui/resources_view/resource_handler.hpp"

#include <algorithm>

namespace UI {

std::vector<IntDataValueSavable*>& ResourceHandler::Counters() {
    static std::vector<IntDataValueSavable*> counters;
    return counters;
}

void ResourceHandler::Register(IntDataValueSavable& counter) {
    Counters().push_back(&counter);
}

void ResourceHandler::Unregister(IntDataValueSavable& counter) {
    auto& c = Counters();
    c.erase(std::remove(c.begin(), c.end(), &counter), c.end());
}

void ResourceHandler::SaveData() {
    for (IntDataValueSavable* counter : Counters())
        counter->Save();
}

}  // namespace UI
