/*
 * Keeps the player's progress in the engine's preferences, one integer per key. With nothing
 * stored, the two player levels start at 1, the catalogue index at 0 and the completed flag at
 * false.
 */
#include "game/flow/statistics.hpp"

#include "engine/storage/prefs.hpp"

namespace {
void Store(const char* key, int value) {
    engine::Prefs::SetInt(key, value);
    // Saved with each write, so no setter's caller has to do it.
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
    // Stored as 0 or 1; another number reads as false.
    return engine::Prefs::GetInt(Constants::ALL_LEVELS_COMPLETED, 0) == 1;
}
void Statistics::SetAllLevelsCompleted(bool value) {
    Store(Constants::ALL_LEVELS_COMPLETED, value ? 1 : 0);
}
