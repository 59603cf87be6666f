#include "game/publishing/my_ads_manager.hpp"

#include "engine/core/world.hpp"
#include "game/publishing/ads_service.hpp"

namespace Nimbrel::Scripts {
namespace {
AdsService& Service() {
    return engine::World::UseCurrent<AdsService>();
}
}  // namespace

void MyAdsManager::InterstitialShow(std::function<void()> interstitialClosed,
                                    const std::string& placeName) {
    Service().InterstitialShow(interstitialClosed, placeName);
}
int MyAdsManager::InterstitialRequests() {
    return Service().InterstitialRequests();
}
const std::string& MyAdsManager::LastPlacement() {
    return Service().LastPlacement();
}

}  // namespace Nimbrel::Scripts
