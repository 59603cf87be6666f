#include "game/publishing/ads_service.hpp"

#include "engine/core/log.hpp"

namespace Nimbrel::Scripts {

void AdsService::InterstitialShow(const std::function<void()>& interstitialClosed,
                                  const std::string& placeName) {
    ++_requests;
    _lastPlacement = placeName;
    engine::Log::Info("Interstitial requested: " + placeName + " (none loaded)");
    if (interstitialClosed)
        interstitialClosed();
}

}  // namespace Nimbrel::Scripts
