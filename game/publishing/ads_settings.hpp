#pragma once
// The authored values of the advertising manager, with their defaults.

namespace Nimbrel::Scripts {

struct AdsSettings {
    bool enableAds = true;  // not consulted: there is no network to switch off
    float interstitialFirstTimer = 60;
    float interstitialLoopTimer = 40;
    float interstitialAfterRewardTimer = 30;
    bool interstitialAutoShow = false;
};

}  // namespace Nimbrel::Scripts
