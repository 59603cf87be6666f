#pragma once
// The world's advertising state: what is loaded and showing, the pacing flag, the pending close
// callbacks and the adapter's hooks. No advertising network is connected in this build, so
// nothing is ever marked loaded and every interstitial request calls back at once, exactly once.
// Each request is also recorded as an analytics event. Game code reaches it through the static
// MyAdsManager.
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/world_system.hpp"
#include "engine/events/owned_event.hpp"
#include "game/publishing/ads_result.hpp"
#include "game/publishing/ads_settings.hpp"

namespace engine {
class Reachability;
}

namespace Nimbrel::Scripts {

class MyAdsManager;

class AdsService : public engine::WorldSystem {
  public:
    explicit AdsService(engine::World& world) : WorldSystem(world) {}

    engine::Ref<MyAdsManager> instance;
    engine::OwnedEvent<AdsService, bool> OnRewardedLoaded;
    // Set by an advertising adapter to start the network's own display.
    std::function<void(const std::string&)> InterstitialShowAction, RewardedShowAction;
    std::function<void()> BannerShowAction, BannerHideAction;
    // Not owned; none counts as reachable.
    const engine::Reachability* reachability = nullptr;

    // The handler hears whether a rewarded ad is loaded, at once and on every change.
    template <auto Method, class T>
    void RewardedEnable(T* handler) {
        OnRewardedLoaded.Add<Method>(handler);
        OnRewardedLoaded.Raise(_isRewardedLoaded);
    }
    template <auto Method, class T>
    void RewardedDisable(T* handler) {
        OnRewardedLoaded.Remove<Method>(handler);
    }

    void InterstitialShow(std::function<void()> interstitialClosed, const std::string& placeName);
    void RewardedShow(std::function<void(bool)> rewardedClosed, const std::string& placeName);
    void BannerShow();
    void BannerHide();
    // The first pacing wait is over.
    void InterstitialTimerOver();

    // From an advertising adapter.
    void InterstitialLoaded();
    void InterstitialShowFeedback(bool result, const std::string& mediatorName);
    void InterstitialClosed(Enums::AdsResult result);
    void FailedToShow(const std::string& errorCode);
    void RewardedLoaded(bool loaded);
    void RewardedShowFeedback(bool available, const std::string& mediatorName);
    void RewardedReward() { _gotReward = true; }
    void RewardedClicked() { _rewardedClicked = true; }
    void RewardedClosed(bool available);

    bool IsShowingAds() const { return _isShowingAds; }
    bool IsInterstitialTimerOver() const { return _interstitialTimerOver; }
    bool IsRewardedLoaded() const { return _isRewardedLoaded; }
    int InterstitialRequests() const { return _requests; }
    const std::string& LastPlacement() const { return _lastPlacement; }

  private:
    bool Connected() const;
    void RecordRequest(const char* type, const std::string& placeName, bool shown);
    // The manager's pacing starts again with the chosen one of its timers.
    void RestartPacing(float AdsSettings::*timer);

    bool _isInterstitialLoaded = false;
    bool _isRewardedLoaded = false;
    bool _isShowingAds = false;
    bool _interstitialTimerOver = false;
    bool _gotReward = false;
    bool _rewardedClicked = false;
    std::function<void()> _interstitialClosed;
    std::function<void(bool)> _rewardedClosed;
    std::string _interstitialPlaceName, _rewardedPlaceName;
    int _requests = 0;
    std::string _lastPlacement;
};

}  // namespace Nimbrel::Scripts
