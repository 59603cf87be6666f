/*
 * Builds the publishing part of a scene: a root object with the managers that stay together, a
 * child object for each of the two that can go away, and a follower on the victory window. Loaded
 * values are handed over through Link right after a component is added. The popup layouts travel
 * inside templates and are used only when a popup is made.
 */
#include "game/publishing/publishing_builder.hpp"

#include "game/publishing/level_length_timer.hpp"
#include "game/publishing/my_ads_manager.hpp"
#include "game/publishing/my_analytics_manager.hpp"
#include "game/publishing/my_build_settings.hpp"
#include "game/publishing/my_policies_manager.hpp"
#include "game/publishing/publishing_popups.hpp"
#include "game/publishing/rate_us_manager.hpp"
#include "game/publishing/rewarded_follower.hpp"
#include "game/publishing/unique_persistent_root.hpp"

namespace game {

using namespace Nimbrel::Scripts;

void BuildPublishing(engine::World& world, const PublishingContent& content,
                     const UiColours& colours) {
    engine::GameObject& root = world.CreateObject("[Publishing]");
    root.AddComponent<UniquePersistentRoot>();
    root.AddComponent<MyBuildSettings>().Link({.data = content.settings});
    root.AddComponent<MyAnalyticsManager>();
    root.AddComponent<LevelLengthTimer>();
    root.AddComponent<MyAdsManager>().Link(content.ads);

    world.CreateObject("RateUsManager", &root.transform())
        .AddComponent<RateUsManager>()
        .Link({.rateUsPopUpPrefab = RateUsPopUpTemplate(content.rateUsPopUp, colours),
               .numberOfSessionsToShow = content.numberOfSessionsToShow,
               .storeURL = content.settings.StoreURL});
    // The separate object matters because MyPoliciesManager destroys its own gameObject when it is
    // done; on the root that would take the analytics and advertising managers with it.
    world.CreateObject("PoliciesManager", &root.transform())
        .AddComponent<MyPoliciesManager>()
        .Link({.policiesPopUpPrefab = PoliciesPopUpTemplate(content.policiesPopUp, colours),
               .iOS = content.policiesIOS,
               .android = content.policiesAndroid,
               .privacyPolicyURL = content.settings.PrivacyPolicyURL,
               .termsOfServictyURL = content.settings.TermsOfServiceURL});
}

// Meant to be called once for a window, as each call adds another RewardedFollower.
void LinkVictoryWindow(UI::VictoryWindow& victoryWindow) {
    // On the window's own object, so it is enabled and disabled exactly with it.
    victoryWindow.gameObject().AddComponent<RewardedFollower>().Link({.window = victoryWindow});
}

}  // namespace game
