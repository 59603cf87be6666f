/*
 * Keeps a list of named writers and runs them in the order they were added to build one JSON
 * object.
 */
#include "game/observation/state_snapshot.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace game::dev {

void StateSnapshot::Add(std::string section, Writer writer) {
    auto it = std::find_if(writers_.begin(), writers_.end(),
                           [&](const auto& entry) { return entry.first == section; });
    if (it != writers_.end())
        it->second = std::move(writer);
    else
        writers_.emplace_back(std::move(section), std::move(writer));
}

nlohmann::json StateSnapshot::Take() const {
    nlohmann::json state = nlohmann::json::object();
    for (const auto& [section, writer] : writers_)
        state[section] = writer(world());
    // Set after the sections, so the frame count replaces the value of any section added under
    // this name.
    state["frame"] = world().time().frameCount();
    return state;
}

}  // namespace game::dev
