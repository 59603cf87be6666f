/*
 * Reads and writes the saved level counters, the setters sharing one helper that writes and
 * flushes. The plain getters return the number as stored, or a default when the key is missing.
 * The InRange variants work out a corrected number and pass it to KeepStoredInRange with the
 * matching setter, so a correction is stored before it is returned.
 */
#include "game/config/statistics.hpp"

#include "engine/storage/prefs.hpp"
#include "game/common/saturating.hpp"
#include "game/config/stored_in_range.hpp"

namespace {
void Store(const char* key, int value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
}
}  // namespace

int Statistics::PlayerLevel() {
    return engine::Prefs::GetInt(Constants::PLAYER_LEVEL, 1);
}
void Statistics::SetPlayerLevel(int value) {
    Store(Constants::PLAYER_LEVEL, value);
}

int Statistics::PlayerLevelCustom() {
    return engine::Prefs::GetInt(Constants::PLAYER_LEVEL_CUSTOM, 1);
}
void Statistics::SetPlayerLevelCustom(int value) {
    Store(Constants::PLAYER_LEVEL_CUSTOM, value);
}

int Statistics::CurrentLevelIndex() {
    return engine::Prefs::GetInt(Constants::CURRENT_LEVEL_NUMBER, 0);
}
void Statistics::SetCurrentLevelIndex(int value) {
    Store(Constants::CURRENT_LEVEL_NUMBER, value);
}

bool Statistics::AllLevelsCompleted() {
    return engine::Prefs::GetInt(Constants::ALL_LEVELS_COMPLETED, 0) == 1;
}
void Statistics::SetAllLevelsCompleted(bool value) {
    Store(Constants::ALL_LEVELS_COMPLETED, value ? 1 : 0);
}

int Statistics::PlayerLevelInRange() {
    const int stored = PlayerLevel();
    return game::KeepStoredInRange(Constants::PLAYER_LEVEL, stored,
                                   game::ClampToRange(stored, 1, game::kIntMax), SetPlayerLevel);
}

int Statistics::PlayerLevelCustomInRange(int levelCount) {
    const int stored = PlayerLevelCustom();
    // Without levels there is no cycle to wrap into, so the number is returned as stored.
    if (levelCount < 1)
        return stored;
    // With 10 levels, 1 to 20 are kept; the saturating sum stops the doubled limit from
    // overflowing.
    const bool withinTwoCycles =
        stored >= 1 && stored <= game::SaturatingAdd(levelCount, levelCount);
    // With 10 levels, 13 stays 13 and 23 becomes 3.
    return game::KeepStoredInRange(
        Constants::PLAYER_LEVEL_CUSTOM, stored,
        withinTwoCycles ? stored : game::WrapToRange(stored, 1, levelCount), SetPlayerLevelCustom);
}

int Statistics::CurrentLevelIndexInRange(int levelCount) {
    const int stored = CurrentLevelIndex();
    if (levelCount < 1)
        return stored;
    // With 10 levels, 12 becomes 9 and -1 becomes 0.
    return game::KeepStoredInRange(Constants::CURRENT_LEVEL_NUMBER, stored,
                                   game::ClampToRange(stored, 0, levelCount - 1),
                                   SetCurrentLevelIndex);
}
