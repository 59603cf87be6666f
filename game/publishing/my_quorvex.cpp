/*
 * Builds named events with their properties and passes them to the current world's
 * AnalyticsService. The named methods all end in the two-argument SendEvent, the one place where
 * an event leaves this class. Level events carry a level_id, interstitial and rewarded ones a
 * placement, banner and tutorial ones no properties.
 */
#include "game/publishing/my_quorvex.hpp"

#include "engine/core/world.hpp"
#include "game/publishing/analytics_service.hpp"

namespace Nimbrel::Scripts {

void MyQuorvex::SendEvent(const std::string& eventName) {
    // An explicit empty object, because a default-constructed json value is null and not an
    // object.
    SendEvent(eventName, nlohmann::json::object());
}
void MyQuorvex::SendEvent(const std::string& eventName, const nlohmann::json& properties) {
    engine::World::UseCurrent<AnalyticsService>().Send(eventName, properties);
}

void MyQuorvex::LevelCompleted(int level_id) {
    // The inner pair starts with a string, so the braces form a JSON object and not an array:
    // level 7 gives {"level_id": 7}.
    SendEvent("level_completed", {{"level_id", level_id}});
}
void MyQuorvex::LevelFailed(int level_id) {
    SendEvent("level_failed", {{"level_id", level_id}});
}
void MyQuorvex::LevelRestart(int level_id) {
    SendEvent("level_restart", {{"level_id", level_id}});
}
void MyQuorvex::InterstitialStarted(const std::string& placement) {
    SendEvent("interstitial_started", {{"placement", placement}});
}
void MyQuorvex::InterstitialComplete(const std::string& placement) {
    SendEvent("interstitial_complete", {{"placement", placement}});
}
void MyQuorvex::RewardedStarted(const std::string& placement) {
    SendEvent("rewarded_started", {{"placement", placement}});
}
void MyQuorvex::RewardedComplete(const std::string& placement) {
    SendEvent("rewarded_complete", {{"placement", placement}});
}
void MyQuorvex::BannerStarted() {
    SendEvent("banner_started");
}
void MyQuorvex::BannerCompleted() {
    SendEvent("banner_completed");
}
void MyQuorvex::TutorialCompleted() {
    SendEvent("tutorial_completed");
}

}  // namespace Nimbrel::Scripts
