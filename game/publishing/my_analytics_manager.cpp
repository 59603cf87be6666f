/*
 * Turns the game's level and advertising reports into analytics calls. Level reports go to the
 * current world's AnalyticsService, advertising ones become MyQuorvex events, and AdsEvent ends in
 * the log. Awake must run before Start: it claims the service for one manager and counts the
 * session, and Start relies on that claim to decide whether to report.
 */
#include "game/publishing/my_analytics_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/publishing/analytics_service.hpp"
#include "game/publishing/log_text.hpp"
#include "game/publishing/my_quorvex.hpp"

namespace Nimbrel::Scripts {
namespace {
// Looked up on every call and not kept, so a report goes to whichever world is current at that
// moment.
AnalyticsService& Service() {
    return engine::World::UseCurrent<AnalyticsService>();
}
}  // namespace

void MyAnalyticsManager::Awake() {
    auto& service = world().Use<AnalyticsService>();
    // While another manager holds the service, this one leaves with _countsSession still false, so
    // its Start reports nothing.
    if (service.instance)
        return;
    service.instance = *this;
    _countsSession = true;
    // The stored counters come in first, so that this session is added to them.
    service.ReadCounters();
    service.CountSession();
}

void MyAnalyticsManager::Start() {
    // Only the manager that counted the session reports it.
    if (_isGameStarted || !_countsSession)
        return;
    // Awake has already counted this session, so a counter of 1 means the first one: session_first
    // goes out, then session_start. At 2 only session_start does.
    if (world().Use<AnalyticsService>().SessionCounter() == 1)
        MyQuorvex::SendEvent("session_first");
    MyQuorvex::SendEvent("session_start");
    _isGameStarted = true;
}

void MyAnalyticsManager::LevelStart(const std::string& levelRealName, const std::string& levelType,
                                    const std::string& levelDiff) {
    Service().LevelStart(levelRealName, levelType, levelDiff);
}
void MyAnalyticsManager::LevelWin(int score) {
    Service().LevelWin(score);
}
void MyAnalyticsManager::LevelFailed(int progress, int score) {
    Service().LevelFailed(progress, score);
}
void MyAnalyticsManager::LevelRestart(bool /*gameScreen*/) {
    Service().LevelRestart();
}

void MyAnalyticsManager::SetUniqueLevelsCount(int count) {
    Service().SetTotalUniqueLevels(count);
}
void MyAnalyticsManager::SetLevelsRandomizer(bool value) {
    Service().SetLevelRandomizer(value);
}

void MyAnalyticsManager::InterstitialShow(const std::string& placement) {
    MyQuorvex::InterstitialStarted(placement);
}
void MyAnalyticsManager::InterstitialClosed(const std::string& placement) {
    MyQuorvex::InterstitialComplete(placement);
}
void MyAnalyticsManager::RewardedShow(const std::string& placement) {
    MyQuorvex::RewardedStarted(placement);
}
void MyAnalyticsManager::RewardedClosed(const std::string& placement, bool gotReward) {
    // An ad closed without its reward sends no event from here.
    if (gotReward)
        MyQuorvex::RewardedComplete(placement);
}
void MyAnalyticsManager::BannerShow() {
    MyQuorvex::BannerStarted();
}
void MyAnalyticsManager::BannerClosed() {
    MyQuorvex::BannerCompleted();
}

void MyAnalyticsManager::AdsEvent(const std::string& name, const std::string& adType,
                                  const std::string& placement, const std::string& /*result*/,
                                  bool connection) {
    engine::Log::Info("Ads Event: " + name + " " + adType + " " + placement + " " +
                      LogText(connection));
}

}  // namespace Nimbrel::Scripts
