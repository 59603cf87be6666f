#include "game/publishing/my_ads_manager.hpp"

#include "engine/core/log.hpp"

namespace Nimbrel::Scripts {

void MyAdsManager::InterstitialShow(std::function<void()> interstitialClosed,
                                    const std::string& placeName) {
    ++_requests;
    _lastPlacement = placeName;
    engine::Log::Info("Interstitial requested: " + placeName + " (none loaded)");
    if (interstitialClosed)
        interstitialClosed();
}

}  // namespace Nimbrel::Scripts
