#pragma once
// The world's level analytics: the counters the events need (kept in the saved store), the
// level start and finish events, and the sink every analytics event goes to (JSON lines in the
// data folder, installed by the app; none in tests unless a test installs one). Game code reaches
// it through the static MyAnalyticsManager and MyQuorvex.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/world_system.hpp"
#include "engine/events/owned_event.hpp"

namespace engine {
class AnalyticsSink;
}

namespace Nimbrel::Scripts {

class MyAnalyticsManager;

class AnalyticsService : public engine::WorldSystem {
  public:
    static constexpr const char* SessionCounterKey = "Analytics_SessionCounter";
    static constexpr const char* TotalLevelStartCounterKey = "Analytics_TotalLevelStartCounter";
    static constexpr const char* LevelIncrementalNumberKey = "Analytics_LevelIncrementalNumber";
    static constexpr const char* LevelPreviousNumberKey = "Analytics_LevelPreviousNumber";

    explicit AnalyticsService(engine::World& world) : WorldSystem(world) {}

    engine::OwnedEvent<AnalyticsService> OnLevelStart;
    engine::OwnedEvent<AnalyticsService> OnLevelFinish;
    // The manager that counted this world's session.
    engine::Ref<MyAnalyticsManager> instance;
    // Whole seconds of the current level, counted by LevelLengthTimer.
    float levelLength = 0;

    // The counters as the last run left them, then one more session.
    void ReadCounters();
    void CountSession();

    void LevelStart(const std::string& levelRealName, const std::string& levelType,
                    const std::string& levelDiff);
    void LevelWin(int score);
    void LevelFailed(int progress, int score);
    void LevelRestart();

    void SetTotalUniqueLevels(int count) { _totalUniqueLevelsCount = count; }
    void SetLevelRandomizer(bool value) { _levelRandomizer = value; }
    int TotalUniqueLevels() const { return _totalUniqueLevelsCount; }
    bool LevelRandomizer() const { return _levelRandomizer; }

    int SessionCounter() const { return _sessionCounter; }
    int TotalLevelStartCounter() const { return _totalLevelStartCounter; }
    int LevelIncrementalNumber() const { return _levelIncrementalNumber; }
    int LevelLoop() const { return _levelLoop; }
    bool LevelRandom() const { return _levelRandom; }

    // Not owned; nullptr drops the events.
    void SetSink(engine::AnalyticsSink* sink) { _sink = sink; }
    void Send(std::string_view event, const nlohmann::json& properties);

  private:
    // The game-analytics back end's two kinds of event.
    void Progression(const char* status, const std::string& name);
    void Design(const std::string& name, float value);

    int _sessionCounter = 0;
    int _totalLevelStartCounter = 1;
    int _levelIncrementalNumber = 0;
    std::string _levelPreviousNumber;
    int _totalUniqueLevelsCount = 2147483647;
    bool _levelRandomizer = true;
    std::string _levelCurrentName, _levelType, _levelDifficulty;
    int _levelLoop = 0;
    bool _levelRandom = false;
    bool _isRestart = false;
    engine::AnalyticsSink* _sink = nullptr;
};

}  // namespace Nimbrel::Scripts
