#pragma once
// Interstitial pacing and rewarded-ad bookkeeping. The static calls forward to the current
// world's AdsService and work with or without a manager in the scene; the first manager of a
// world paces interstitials: none is shown before its first timer is over, and each closed ad
// starts the next wait.
#include <functional>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/world.hpp"
#include "game/publishing/ads_result.hpp"
#include "game/publishing/ads_service.hpp"
#include "game/publishing/ads_settings.hpp"

namespace Nimbrel::Scripts {

class MyAdsManager : public engine::Behaviour {
  public:
    using Links = AdsSettings;
    void Link(const Links& links) { _settings = links; }
    const AdsSettings& Settings() const { return _settings; }

    void Awake() override;
    void Start() override;
    // Stops the running wait and starts one of `delay` seconds of game time.
    void StartPacing(float delay);

    // Calls `interstitialClosed` exactly once: at once when no interstitial is shown, otherwise
    // when the shown one closes.
    static void InterstitialShow(std::function<void()> interstitialClosed,
                                 const std::string& placeName);
    static void RewardedShow(std::function<void(bool)> rewardedClosed,
                             const std::string& placeName);
    static void BannerShow();
    static void BannerHide();

    // The handler hears whether a rewarded ad is loaded, at once and on every change.
    template <auto Method, class T>
    static void RewardedEnable(T* handler) {
        Service().RewardedEnable<Method>(handler);
    }
    template <auto Method, class T>
    static void RewardedDisable(T* handler) {
        Service().RewardedDisable<Method>(handler);
    }

    // From an advertising adapter, on the main thread.
    static void InterstitialLoaded();
    static void InterstitialShowFeedback(bool result, const std::string& mediatorName);
    static void InterstitialClosed(Enums::AdsResult result);
    static void FailedToShow(const std::string& errorCode);
    static void RewardedLoaded(bool loaded);
    static void RewardedShowFeedback(bool available, const std::string& mediatorName);
    static void RewardedReward();
    static void RewardedClicked();
    static void RewardedClosed(bool available);

    static int InterstitialRequests();
    static const std::string& LastPlacement();

  private:
    static AdsService& Service() { return engine::World::UseCurrent<AdsService>(); }
    engine::Routine Pacing(float delay);

    AdsSettings _settings;
};

}  // namespace Nimbrel::Scripts
