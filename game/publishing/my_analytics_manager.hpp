#pragma once
// Level analytics as the game reports them: each report is logged and forwarded to the
// analytics sink the app installs (none in tests unless a test installs one).
#include <string>

namespace engine {
class AnalyticsSink;
}

namespace Nimbrel::Scripts {

class MyAnalyticsManager {
  public:
    static void LevelStart(const std::string& levelRealName, const std::string& levelType,
                           const std::string& levelDiff);
    static void LevelWin(int score);
    static void LevelFailed(int progress, int score);
    static void LevelRestart(bool gameScreen);

    static void SetTotalUniqueLevels(int count) { _totalUniqueLevelsCount = count; }
    static void SetLevelRandomizer(bool value) { _levelRandomizer = value; }
    static int TotalUniqueLevels() { return _totalUniqueLevelsCount; }
    static bool LevelRandomizer() { return _levelRandomizer; }

    // Not owned; nullptr drops the events after logging them.
    static void SetSink(engine::AnalyticsSink* sink) { _sink = sink; }

  private:
    static inline int _totalUniqueLevelsCount = 2147483647;
    static inline bool _levelRandomizer = true;
    static inline engine::AnalyticsSink* _sink = nullptr;
};

}  // namespace Nimbrel::Scripts
