#pragma once
// Interstitial requests as the game makes them, forwarded to the current world's AdsService.
#include <functional>
#include <string>

namespace Nimbrel::Scripts {

class MyAdsManager {
  public:
    // Calls `interstitialClosed` exactly once.
    static void InterstitialShow(std::function<void()> interstitialClosed,
                                 const std::string& placeName);
    static int InterstitialRequests();
    static const std::string& LastPlacement();
};

}  // namespace Nimbrel::Scripts
