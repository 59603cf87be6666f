#pragma once
// The saved level counters. Every write stores the value and flushes the store at once: these
// counters are the player's progress through the catalogue.

struct Constants {
    static constexpr const char* PLAYER_LEVEL = "Level";
    static constexpr const char* PLAYER_LEVEL_CUSTOM = "LevelCustom";
    static constexpr const char* CURRENT_LEVEL_NUMBER = "CurrentLevelNumber";
    static constexpr const char* ALL_LEVELS_COMPLETED = "AllLevelsCompleted";
};

class Statistics {
  public:
    // Displayed level number, 1-based.
    static int PlayerLevel();
    static void SetPlayerLevel(int value);
    // Position within the catalogue's cycle, 1-based; selects the per-level table row.
    static int PlayerLevelCustom();
    static void SetPlayerLevelCustom(int value);
    // 0-based catalogue index of the next level object.
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int value);
    // True only when stored as exactly 1.
    static bool AllLevelsCompleted();
    static void SetAllLevelsCompleted(bool value);

    // The same counters, each brought into its range first (a corrected value is reported and
    // stored): the player level to at least 1; for a catalogue of `levelCount` entries the index
    // to [0, levelCount - 1], and the cycle position to [1, 2 * levelCount], wrapped by whole
    // cycles into [1, levelCount] from outside that. It runs into the second cycle after the
    // catalogue's last level; the load then takes one cycle off.
    static int PlayerLevelInRange();
    static int PlayerLevelCustomInRange(int levelCount);
    static int CurrentLevelIndexInRange(int levelCount);
};
