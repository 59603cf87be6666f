/*
 * Numbers the levels a player starts and reports their starts, wins and failures. ReadCounters
 * loads the saved counts, LevelStart advances and saves them, and the finish methods report under
 * the number that start settled. OnLevelStart and OnLevelFinish drive LevelLengthTimer, which
 * writes the levelLength sent as the duration. Events leave through Send, while MyQuorvex is told
 * separately of wins, failures and restarts.
 */
#include "game/publishing/analytics_service.hpp"

#include "engine/core/log.hpp"
#include "engine/services/analytics_sink.hpp"
#include "engine/storage/prefs.hpp"
#include "game/common/saturating.hpp"
#include "game/config/stored_in_range.hpp"
#include "game/publishing/log_text.hpp"
#include "game/publishing/my_quorvex.hpp"

namespace Nimbrel::Scripts {
namespace {

// A stored count below 0 is brought back to 0 (and stored so) before it is counted on.
int StoredCount(const char* key) {
    // A missing key reads as 0. A stored -3 comes back as 0 and is saved as 0, while a stored 7 is
    // returned as it is.
    const int stored = engine::Prefs::GetInt(key, 0);
    return game::KeepStoredInRange(key, stored, game::ClampToRange(stored, 0, game::kIntMax),
                                   [key](int v) { engine::Prefs::SetInt(key, v); });
}

}  // namespace

// Must run before the first LevelStart, which counts on from these fields and saves the results;
// otherwise the saved counts would be overwritten from the defaults.
void AnalyticsService::ReadCounters() {
    _levelIncrementalNumber = StoredCount(LevelIncrementalNumberKey);
    _totalLevelStartCounter = StoredCount(TotalLevelStartCounterKey);
    _levelPreviousNumber = engine::Prefs::GetString(LevelPreviousNumberKey, "");
}

void AnalyticsService::CountSession() {
    // The sum stops at the top of the int range and does not wrap to a negative count.
    _sessionCounter = game::SaturatingAdd(StoredCount(SessionCounterKey), 1);
    engine::Prefs::SetInt(SessionCounterKey, _sessionCounter);
}

void AnalyticsService::LevelStart(const std::string& levelRealName, const std::string& levelType,
                                  const std::string& levelDiff) {
    _levelCurrentName = levelRealName;
    _levelType = levelType;
    _levelDifficulty = levelDiff;
    // Counts retries too, unlike the level number below.
    _totalLevelStartCounter = game::SaturatingAdd(_totalLevelStartCounter, 1);
    engine::Prefs::SetInt(TotalLevelStartCounterKey, _totalLevelStartCounter);
    // A retry of the same level keeps its number.
    if (_levelPreviousNumber != _levelCurrentName) {
        // Only the name started last is compared. From 0, starting A, A, B, A gives the numbers 1,
        // 1, 2, 3, while the total goes up by four. The name is saved, so a retry after
        // relaunching the game also keeps its number.
        _levelPreviousNumber = _levelCurrentName;
        engine::Prefs::SetString(LevelPreviousNumberKey, _levelPreviousNumber);
        _levelIncrementalNumber = game::SaturatingAdd(_levelIncrementalNumber, 1);
        engine::Prefs::SetInt(LevelIncrementalNumberKey, _levelIncrementalNumber);
    }
    // No level count (a catalogue without levels) counts as the first loop.
    _levelLoop = _totalUniqueLevelsCount > 0
                     ? game::SaturatingAdd(_levelIncrementalNumber / _totalUniqueLevelsCount, 1)
                     : 1;
    // With 10 unique levels and number 25, the loop is 25 / 10 + 1 = 3, and the level counts as
    // random if the randomizer is on, since 25 > 10.
    _levelRandom = _levelRandomizer && _levelIncrementalNumber > _totalUniqueLevelsCount;
    const std::string number = std::to_string(_levelIncrementalNumber);
    engine::Log::Info("Analytics - LevelStart: currentLevel: " + number +
                      " levelName: " + _levelCurrentName +
                      " totalLevelsPlayed: " + std::to_string(_totalLevelStartCounter) +
                      " levelLoop: " + std::to_string(_levelLoop) +
                      " levelDiff: " + _levelDifficulty + " levelRandom: " + LogText(_levelRandom));
    // Raised after the numbers are settled, so listeners read the values of the new level.
    // LevelLengthTimer sets levelLength back to 0 here.
    OnLevelStart.Raise();
    Progression("start", "Level " + number);
    // The restart mark set by LevelRestart lasts until this point, so a LevelFailed in between
    // logs "restart" and not "lose".
    if (_isRestart) {
        _levelRandom = false;
        _isRestart = false;
    }
}

void AnalyticsService::LevelFailed(int progress, int score) {
    const char* result = _isRestart ? "restart" : "lose";
    const std::string number = std::to_string(_levelIncrementalNumber);
    engine::Log::Info(
        "Analytics - LevelFailed: currentLevel: " + number + " levelName: " + _levelCurrentName +
        " totalLevelsPlayed: " + std::to_string(_totalLevelStartCounter) +
        " levelDiff: " + _levelDifficulty + " levelLoop: " + std::to_string(_levelLoop) +
        " levelRandom: " + LogText(_levelRandom) + " score: " + std::to_string(score) + " time: " +
        LogText(levelLength) + " progress: " + std::to_string(progress) + "Result: " + result);
    // Stops LevelLengthTimer, which leaves levelLength as it stands for the duration event below.
    OnLevelFinish.Raise();
    Progression("fail", "Level" + number);
    Design("Levels:Duration:" + number, levelLength);
    MyQuorvex::LevelFailed(_levelIncrementalNumber);
}

void AnalyticsService::LevelWin(int score) {
    const std::string number = std::to_string(_levelIncrementalNumber);
    engine::Log::Info("Analytics - LevelWin: currentLevel: " + number +
                      " levelName: " + _levelCurrentName +
                      " totalLevelsPlayed: " + std::to_string(_totalLevelStartCounter) +
                      " score: " + std::to_string(score) + " time: " + LogText(levelLength) +
                      " progress: 100 levelDiff: " + _levelDifficulty);
    OnLevelFinish.Raise();
    Progression("complete", "Level" + number);
    Design("Levels:Duration:" + number, levelLength);
    MyQuorvex::LevelCompleted(_levelIncrementalNumber);
}

// Leaves the counters alone; the start that follows decides whether the number changes.
void AnalyticsService::LevelRestart() {
    _isRestart = true;
    MyQuorvex::LevelRestart(_levelIncrementalNumber);
}

void AnalyticsService::Send(std::string_view event, const nlohmann::json& properties) {
    if (_sink)
        _sink->Send(event, properties);
}

void AnalyticsService::Progression(const char* status, const std::string& name) {
    nlohmann::json properties;
    properties["status"] = status;
    properties["name"] = name;
    Send("progression", properties);
}

// A level numbered 7 that took 42 seconds is sent with the name "Levels:Duration:7" and the value
// 42.
void AnalyticsService::Design(const std::string& name, float value) {
    nlohmann::json properties;
    properties["name"] = name;
    properties["value"] = value;
    Send("design", properties);
}

}  // namespace Nimbrel::Scripts
