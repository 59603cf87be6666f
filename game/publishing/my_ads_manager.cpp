/*
 * Runs the wait between interstitials and passes ad calls on to the world's AdsService. The wait
 * needs a component to run its coroutine, while the ad state lives in the service. Each close in
 * the service comes back to StartPacing with the next delay, which closes the loop.
 */
#include "game/publishing/my_ads_manager.hpp"

#include <utility>

#include "engine/routines/waits.hpp"

namespace Nimbrel::Scripts {

void MyAdsManager::Awake() {
    AdsService& service = world().Use<AdsService>();
    // The first manager to wake is kept; a later one takes the place only if the handle reads as
    // none.
    if (!service.instance)
        service.instance = *this;
}

void MyAdsManager::Start() {
    StartPacing(_settings.interstitialFirstTimer);
}

void MyAdsManager::StartPacing(float delay) {
    // Drops a wait already running, so the newest delay counts and an older one cannot raise the
    // flag early.
    StopAllCoroutines();
    StartCoroutine(Pacing(delay));
}

engine::Routine MyAdsManager::Pacing(float delay) {
    co_await engine::WaitForSeconds(delay);
    world().Use<AdsService>().InterstitialTimerOver();
    // Must follow InterstitialTimerOver, or the service would refuse the request. If no ad is
    // loaded, it is refused and not tried again until pacing restarts.
    if (_settings.interstitialAutoShow)
        InterstitialShow(nullptr, "default");
}

void MyAdsManager::InterstitialShow(std::function<void()> interstitialClosed,
                                    const std::string& placeName) {
    Service().InterstitialShow(std::move(interstitialClosed), placeName);
}
void MyAdsManager::RewardedShow(std::function<void(bool)> rewardedClosed,
                                const std::string& placeName) {
    Service().RewardedShow(std::move(rewardedClosed), placeName);
}
void MyAdsManager::BannerShow() {
    Service().BannerShow();
}
void MyAdsManager::BannerHide() {
    Service().BannerHide();
}

void MyAdsManager::InterstitialLoaded() {
    Service().InterstitialLoaded();
}
void MyAdsManager::InterstitialShowFeedback(bool result, const std::string& mediatorName) {
    Service().InterstitialShowFeedback(result, mediatorName);
}
void MyAdsManager::InterstitialClosed(Enums::AdsResult result) {
    Service().InterstitialClosed(result);
}
void MyAdsManager::FailedToShow(const std::string& errorCode) {
    Service().FailedToShow(errorCode);
}
void MyAdsManager::RewardedLoaded(bool loaded) {
    Service().RewardedLoaded(loaded);
}
void MyAdsManager::RewardedShowFeedback(bool available, const std::string& mediatorName) {
    Service().RewardedShowFeedback(available, mediatorName);
}
void MyAdsManager::RewardedReward() {
    Service().RewardedReward();
}
void MyAdsManager::RewardedClicked() {
    Service().RewardedClicked();
}
void MyAdsManager::RewardedClosed(bool available) {
    Service().RewardedClosed(available);
}

int MyAdsManager::InterstitialRequests() {
    return Service().InterstitialRequests();
}
// Refers to the service's own string, which the next interstitial request overwrites; copy it to
// keep it.
const std::string& MyAdsManager::LastPlacement() {
    return Service().LastPlacement();
}

}  // namespace Nimbrel::Scripts
