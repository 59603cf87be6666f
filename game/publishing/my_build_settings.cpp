/*
 * Copies the three linked flags into the world's BuildFlags on Awake and answers the static
 * queries from there. Link must come before Awake, since the flags are copied once and a later
 * Link does not reach them.
 */
#include "game/publishing/my_build_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace Nimbrel::Scripts {

void MyBuildSettings::Awake() {
    // Awake writes to its own world's flags, while the static queries read whichever world is
    // current.
    auto& flags = world().Use<BuildFlags>();
    flags.devPanel = _links.data.DevPanel;
    flags.policies = _links.data.Policies;
    flags.rateUs = _links.data.RateUs;
    engine::Log::Info("Редактор запущен");
}

bool MyBuildSettings::DevPanel() {
    return engine::World::UseCurrent<BuildFlags>().devPanel;
}
bool MyBuildSettings::Policies() {
    return engine::World::UseCurrent<BuildFlags>().policies;
}
bool MyBuildSettings::RateUs() {
    return engine::World::UseCurrent<BuildFlags>().rateUs;
}

}  // namespace Nimbrel::Scripts
