#include "game/publishing/analytics_service.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/services/analytics_sink.hpp"

namespace Nimbrel::Scripts {
namespace {
void Report(engine::AnalyticsSink* sink, const char* event, const nlohmann::json& properties) {
    engine::Log::Info(std::string(event) + " " + properties.dump());
    if (sink)
        sink->Send(event, properties);
}
}  // namespace

void AnalyticsService::LevelStart(const std::string& levelRealName, const std::string& levelType,
                                  const std::string& levelDiff) {
    Report(_sink, "LevelStart",
           {{"levelRealName", levelRealName}, {"levelType", levelType}, {"levelDiff", levelDiff}});
}

void AnalyticsService::LevelWin(int score) {
    Report(_sink, "LevelWin", {{"score", score}});
}

void AnalyticsService::LevelFailed(int progress, int score) {
    Report(_sink, "LevelFailed", {{"progress", progress}, {"score", score}});
}

void AnalyticsService::LevelRestart(bool gameScreen) {
    Report(_sink, "LevelRestart", {{"gameScreen", gameScreen}});
}

}  // namespace Nimbrel::Scripts
