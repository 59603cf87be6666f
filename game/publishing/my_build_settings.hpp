#pragma once
// Hands the loaded build flags to its world when it is created; the static flags read the
// current world's, all false until then.
#include "engine/core/behaviour.hpp"
#include "engine/core/world_system.hpp"
#include "game/publishing/settings_data.hpp"

namespace Nimbrel::Scripts {

// The world's copy of the three flags.
class BuildFlags : public engine::WorldSystem {
  public:
    explicit BuildFlags(engine::World& world) : WorldSystem(world) {}
    bool devPanel = false, policies = false, rateUs = false;
};

class MyBuildSettings : public engine::Behaviour {
  public:
    struct Links {
        SettingsData data;
    };
    void Link(const Links& links) { _links = links; }

    void Awake() override;

    // Read by no game operation: the developer panel has its own switch.
    static bool DevPanel();
    static bool Policies();
    static bool RateUs();

  private:
    Links _links;
};

}  // namespace Nimbrel::Scripts
