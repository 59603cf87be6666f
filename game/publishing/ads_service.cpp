/*
 * Decides whether an interstitial or rewarded ad may start, and carries it through to its close. A
 * refused request calls its callback at once; an accepted one stores the callback, uses up the
 * loaded flag and calls the adapter's hook. The adapter answers through the feedback and closed
 * methods, and closing clears the state, runs the stored callback and restarts the manager's
 * pacing wait. Both kinds share _isShowingAds, so one cannot start over the other, and both lower
 * the pacing flag that interstitials wait for.
 */
#include "game/publishing/ads_service.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/services/reachability.hpp"
#include "game/publishing/analytics_service.hpp"
#include "game/publishing/log_text.hpp"
#include "game/publishing/my_ads_manager.hpp"
#include "game/publishing/my_analytics_manager.hpp"

namespace Nimbrel::Scripts {

void AdsService::InterstitialShow(std::function<void()> interstitialClosed,
                                  const std::string& placeName) {
    // Counted before the checks, so refused requests are included in the count and in the last
    // placement.
    ++_requests;
    _lastPlacement = placeName;
    engine::Log::Info(std::string("[MyAds] InterstitialShow isInterstitialLoaded - ") +
                      LogText(_isInterstitialLoaded) + "isShowingAds - " + LogText(_isShowingAds) +
                      " interstitialTimerOver - " + LogText(_interstitialTimerOver));
    // A refusal still runs the callback, so game flow waiting on the ad goes on. An empty callback
    // is allowed.
    if (_isShowingAds || !_isInterstitialLoaded || !_interstitialTimerOver) {
        RecordRequest("interstitial", placeName, false);
        if (interstitialClosed)
            interstitialClosed();
        return;
    }
    // State is set before the hook runs, so an adapter that reports back from inside the hook
    // finds the callback and the place name ready.
    _interstitialClosed = std::move(interstitialClosed);
    _interstitialPlaceName = placeName;
    _isShowingAds = true;
    _interstitialTimerOver = false;
    _isInterstitialLoaded = false;
    RecordRequest("interstitial", placeName, true);
    if (InterstitialShowAction)
        InterstitialShowAction(placeName);
    MyAnalyticsManager::InterstitialShow(placeName);
}

void AdsService::InterstitialTimerOver() {
    _interstitialTimerOver = true;
}

void AdsService::InterstitialLoaded() {
    engine::Log::Info("[MyAds] InterstitialLoaded");
    _isInterstitialLoaded = true;
}

// True only reports events, and the ad counts as showing until InterstitialClosed. False goes
// through InterstitialClosed here, so the waiting callback still runs.
void AdsService::InterstitialShowFeedback(bool result, const std::string& mediatorName) {
    engine::Log::Info("[" + mediatorName + "] InterstitialShowFeedback - isReady " +
                      LogText(result));
    const bool connected = Connected();
    if (result) {
        for (const char* name : {"video_ads_available", "video_ads_started", "video_ads_watch"})
            MyAnalyticsManager::AdsEvent(name, "interstitial", _interstitialPlaceName, "",
                                         connected);
        return;
    }
    InterstitialClosed(Enums::AdsResult::NotAvailable);
    MyAnalyticsManager::AdsEvent("video_ads_available", "interstitial", _interstitialPlaceName, "",
                                 connected);
}

// The result is not looked at: each outcome closes the ad in the same way.
void AdsService::InterstitialClosed(Enums::AdsResult /*result*/) {
    engine::Log::Info("[MyAds] InterstitialClosed");
    MyAnalyticsManager::InterstitialClosed(_interstitialPlaceName);
    // Lowered before the callback runs, so a rewarded ad can be requested from inside it. An
    // interstitial requested there is refused, as the pacing flag is down.
    _isShowingAds = false;
    _interstitialTimerOver = false;
    // Taken out first, so a request made from inside the callback keeps its own.
    if (std::function<void()> closed = std::exchange(_interstitialClosed, nullptr))
        closed();
    RestartPacing(&AdsSettings::interstitialLoopTimer);
}

void AdsService::FailedToShow(const std::string& errorCode) {
    _isShowingAds = false;
    engine::Log::Info("[MyAds] " + errorCode);
}

void AdsService::RewardedLoaded(bool loaded) {
    engine::Log::Info(std::string("[MyAds] RewardedLoaded() - ") + LogText(loaded));
    _isRewardedLoaded = loaded;
    // Raised on each report, even when the value has not changed.
    OnRewardedLoaded.Raise(loaded);
}

void AdsService::RewardedShow(std::function<void(bool)> rewardedClosed,
                              const std::string& placeName) {
    engine::Log::Info(std::string("[MyAds] RewardedShow isShowingAds = ") + LogText(_isShowingAds) +
                      " _isRewardedLoaded = " + LogText(_isRewardedLoaded));
    // The pacing flag is not checked here: it holds back interstitials, not ads the player asks
    // for. A refusal calls back with false, meaning no reward.
    if (_isShowingAds || !_isRewardedLoaded) {
        RecordRequest("rewarded", placeName, false);
        if (rewardedClosed)
            rewardedClosed(false);
        return;
    }
    _rewardedClosed = std::move(rewardedClosed);
    engine::Log::Info("[MyAds] RewardedShowAction(placeName = " + placeName + ")");
    _isShowingAds = true;
    _interstitialTimerOver = false;
    // Goes through RewardedLoaded and not straight to the field, so that listeners hear the loaded
    // ad has been used up.
    RewardedLoaded(false);
    _rewardedPlaceName = placeName;
    RecordRequest("rewarded", placeName, true);
    if (RewardedShowAction)
        RewardedShowAction(placeName);
    MyAnalyticsManager::RewardedShow(placeName);
}

void AdsService::RewardedShowFeedback(bool available, const std::string& mediatorName) {
    engine::Log::Info("[" + mediatorName + "] RewardedShowFeedback - isReady " +
                      LogText(available));
    const bool connected = Connected();
    if (available) {
        for (const char* name : {"video_ads_available", "video_ads_started"})
            MyAnalyticsManager::AdsEvent(name, "rewarded", _rewardedPlaceName, "", connected);
        return;
    }
    RewardedClosed(false);
    MyAnalyticsManager::AdsEvent("video_ads_available", "rewarded", _rewardedPlaceName, "",
                                 connected);
}

// The argument only decides whether a watch event is sent. What the callback hears is _gotReward,
// so the adapter must call RewardedReward before this; closing without it gives false.
void AdsService::RewardedClosed(bool available) {
    engine::Log::Info("[MyAds] RewardedClosed");
    if (available)
        MyAnalyticsManager::AdsEvent("video_ads_watch", "rewarded", _rewardedPlaceName, "",
                                     Connected());
    MyAnalyticsManager::RewardedClosed(_rewardedPlaceName, _gotReward);
    _isShowingAds = false;
    _interstitialTimerOver = false;
    // The reward is copied and the fields reset before the callback runs, so a new rewarded
    // request made inside it starts without the old reward and keeps its own callback.
    const bool gotReward = _gotReward;
    std::function<void(bool)> closed = std::exchange(_rewardedClosed, nullptr);
    _gotReward = false;
    _rewardedClicked = false;
    if (closed)
        closed(gotReward);
    RestartPacing(&AdsSettings::interstitialAfterRewardTimer);
}

void AdsService::BannerShow() {
    if (BannerShowAction)
        BannerShowAction();
    MyAnalyticsManager::BannerShow();
}

void AdsService::BannerHide() {
    if (BannerHideAction)
        BannerHideAction();
    MyAnalyticsManager::BannerClosed();
}

bool AdsService::Connected() const {
    return !reachability || reachability->IsReachable();
}

void AdsService::RecordRequest(const char* type, const std::string& placeName, bool shown) {
    nlohmann::json properties;
    properties["type"] = type;
    properties["placement"] = placeName;
    properties["shown"] = shown;
    world().Use<AnalyticsService>().Send("ad_request", properties);
}

// The member pointer lets the caller name which wait to use: by default 40 seconds after an
// interstitial and 30 after a rewarded ad. Without a manager no wait is started, and the pacing
// flag stays down until InterstitialTimerOver is called some other way.
void AdsService::RestartPacing(float AdsSettings::*timer) {
    if (MyAdsManager* manager = instance.Get())
        manager->StartPacing(manager->Settings().*timer);
}

}  // namespace Nimbrel::Scripts
