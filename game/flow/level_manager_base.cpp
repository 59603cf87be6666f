#include "game/flow/level_manager_base.hpp"

#include "game/flow/statistics.hpp"

void LevelManagerBase::AdvanceLevelIndex(int count) {
    if (Statistics::AllLevelsCompleted() && _levelRandomizerAfterAllLevelsCompleted) {
        _currentLevelIndex = _randomLevelNumber.GetAvailable();
    } else if (_currentLevelIndex <= count - 2) {
        ++_currentLevelIndex;
    } else {
        _currentLevelIndex =
            _levelRandomizerAfterAllLevelsCompleted ? _randomLevelNumber.GetAvailable() : 0;
        Statistics::SetAllLevelsCompleted(true);
    }
    Statistics::SetCurrentLevelIndex(_currentLevelIndex);
}
