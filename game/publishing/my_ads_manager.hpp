#pragma once
// Interstitial requests. No advertising network is connected, so no interstitial is ever
// loaded and every request calls back at once — exactly once, as callers rely on.
#include <functional>
#include <string>

namespace Nimbrel::Scripts {

class MyAdsManager {
  public:
    static void InterstitialShow(std::function<void()> interstitialClosed,
                                 const std::string& placeName);
    static int InterstitialRequests() { return _requests; }
    static const std::string& LastPlacement() { return _lastPlacement; }

  private:
    static inline int _requests = 0;
    static inline std::string _lastPlacement;
};

}  // namespace Nimbrel::Scripts
