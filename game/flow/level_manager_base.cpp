/*
 * Picks which catalogue entry comes next and writes it to Statistics, so a later load can read it
 * back. A loss skips that step, which leaves the same entry to be played again.
 */
#include "game/flow/level_manager_base.hpp"

#include "game/config/statistics.hpp"

void LevelManagerBase::AdvanceLevelIndex(int count) {
    if (Statistics::AllLevelsCompleted() && _levelRandomizerAfterAllLevelsCompleted) {
        _currentLevelIndex = _randomLevelNumber.GetAvailable();
    } else if (_currentLevelIndex <= count - 2) {
        // With 10 entries, index 8 goes to 9; index 9 takes the branch below, which wraps to 0 or
        // draws at random.
        ++_currentLevelIndex;
    } else {
        _currentLevelIndex =
            _levelRandomizerAfterAllLevelsCompleted ? _randomLevelNumber.GetAvailable() : 0;
        Statistics::SetAllLevelsCompleted(true);
    }
    Statistics::SetCurrentLevelIndex(_currentLevelIndex);
}

void LevelManagerBase::ReadSavedCounters(int count) {
    Statistics::PlayerLevelInRange();
    _currentLevelIndex = Statistics::CurrentLevelIndexInRange(count);
}

void LevelManagerBase::CurrentLevel_OnLevelCompleted() {
    ReleaseLevelLinks();
    IncreaseLevelNumber();
    NotifyOnLevelCompleted();
}

void LevelManagerBase::CurrentLevel_OnLevelLosing() {
    ReleaseLevelLinks();
    NotifyOnLevelNotPassed();
}
