#pragma once
// The world's level analytics: each report is logged and forwarded to the analytics sink the app
// installs (none in tests unless a test installs one). Game code reaches it through the static
// MyAnalyticsManager.
#include <string>

#include "engine/core/world_system.hpp"

namespace engine {
class AnalyticsSink;
}

namespace Nimbrel::Scripts {

class AnalyticsService : public engine::WorldSystem {
  public:
    explicit AnalyticsService(engine::World& world) : WorldSystem(world) {}

    void LevelStart(const std::string& levelRealName, const std::string& levelType,
                    const std::string& levelDiff);
    void LevelWin(int score);
    void LevelFailed(int progress, int score);
    void LevelRestart(bool gameScreen);

    void SetTotalUniqueLevels(int count) { _totalUniqueLevelsCount = count; }
    void SetLevelRandomizer(bool value) { _levelRandomizer = value; }
    int TotalUniqueLevels() const { return _totalUniqueLevelsCount; }
    bool LevelRandomizer() const { return _levelRandomizer; }

    // Not owned; nullptr drops the events after logging them.
    void SetSink(engine::AnalyticsSink* sink) { _sink = sink; }

  private:
    int _totalUniqueLevelsCount = 2147483647;
    bool _levelRandomizer = true;
    engine::AnalyticsSink* _sink = nullptr;
};

}  // namespace Nimbrel::Scripts
