#pragma once
// The world's interstitial requests. No advertising network is connected, so no interstitial is
// ever loaded and every request calls back at once — exactly once, as callers rely on. Game code
// reaches it through the static MyAdsManager.
#include <functional>
#include <string>

#include "engine/core/world_system.hpp"

namespace Nimbrel::Scripts {

class AdsService : public engine::WorldSystem {
  public:
    explicit AdsService(engine::World& world) : WorldSystem(world) {}

    void InterstitialShow(const std::function<void()>& interstitialClosed,
                          const std::string& placeName);
    int InterstitialRequests() const { return _requests; }
    const std::string& LastPlacement() const { return _lastPlacement; }

  private:
    int _requests = 0;
    std::string _lastPlacement;
};

}  // namespace Nimbrel::Scripts
