#include "game/publishing/my_analytics_manager.hpp"

#include "engine/core/world.hpp"
#include "game/publishing/analytics_service.hpp"

namespace Nimbrel::Scripts {
namespace {
AnalyticsService& Service() {
    return engine::World::UseCurrent<AnalyticsService>();
}
}  // namespace

void MyAnalyticsManager::LevelStart(const std::string& levelRealName, const std::string& levelType,
                                    const std::string& levelDiff) {
    Service().LevelStart(levelRealName, levelType, levelDiff);
}
void MyAnalyticsManager::LevelWin(int score) {
    Service().LevelWin(score);
}
void MyAnalyticsManager::LevelFailed(int progress, int score) {
    Service().LevelFailed(progress, score);
}
void MyAnalyticsManager::LevelRestart(bool gameScreen) {
    Service().LevelRestart(gameScreen);
}

void MyAnalyticsManager::SetTotalUniqueLevels(int count) {
    Service().SetTotalUniqueLevels(count);
}
void MyAnalyticsManager::SetLevelRandomizer(bool value) {
    Service().SetLevelRandomizer(value);
}

}  // namespace Nimbrel::Scripts
