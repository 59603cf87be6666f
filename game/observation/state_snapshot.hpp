#pragma once
// The game as a player sees it at one moment, as one JSON object: the frame, then one section
// per part of the game. Writers are added by name (the game's own by AddGameSections), so the
// snapshot knows none of them. A writer reads the game through the world and public accessors only, and writes null
// when its part is not there (yet). Writers must not keep pointers to objects that can go:
// they find what they describe through the world each time.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world_system.hpp"

namespace game::dev {

class StateSnapshot : public engine::WorldSystem {
  public:
    using Writer = std::function<nlohmann::json(engine::World&)>;

    explicit StateSnapshot(engine::World& world) : WorldSystem(world) {}

    // Adds the writer of a section, or replaces the one the section had. "frame" is taken.
    void Add(std::string section, Writer writer);
    // {"frame": <frame count>, <section>: <its writer's value>, ...}
    nlohmann::json Take() const;

  private:
    std::vector<std::pair<std::string, Writer>> writers_;
};

}  // namespace game::dev
