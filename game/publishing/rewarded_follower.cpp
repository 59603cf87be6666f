#include "game/publishing/rewarded_follower.hpp"

#include "engine/core/world.hpp"
#include "game/publishing/ads_service.hpp"

namespace Nimbrel::Scripts {

void RewardedFollower::OnEnable() {
    world().Use<AdsService>().RewardedEnable<&UI::VictoryWindow::RewardedLoaded>(&*_links.window);
}

void RewardedFollower::OnDisable() {
    // Both leave together when their object is destroyed; a window already gone is off the
    // event by itself.
    if (UI::VictoryWindow* window = _links.window.Get())
        world().Use<AdsService>().RewardedDisable<&UI::VictoryWindow::RewardedLoaded>(window);
}

}  // namespace Nimbrel::Scripts
