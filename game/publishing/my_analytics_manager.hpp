#pragma once
// Level analytics as the game reports them, forwarded to the current world's AnalyticsService.
#include <string>

namespace Nimbrel::Scripts {

class MyAnalyticsManager {
  public:
    static void LevelStart(const std::string& levelRealName, const std::string& levelType,
                           const std::string& levelDiff);
    static void LevelWin(int score);
    static void LevelFailed(int progress, int score);
    static void LevelRestart(bool gameScreen);

    static void SetTotalUniqueLevels(int count);
    static void SetLevelRandomizer(bool value);
};

}  // namespace Nimbrel::Scripts
