/*
 * Checks the values a fresh store yields, then that both setters used here reach the folder at
 * once, by reading the raw keys through a second store.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.hpp"
#include "game/config/statistics.hpp"
#include "support/temp_store.hpp"

TEST(Statistics, DefaultsKeysAndFlushOnEveryWrite) {
    test::TempStore store;
    EXPECT_EQ(Statistics::PlayerLevel(), 1);
    EXPECT_EQ(Statistics::PlayerLevelCustom(), 1);
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 0);
    EXPECT_FALSE(Statistics::AllLevelsCompleted());

    Statistics::SetPlayerLevel(3);
    Statistics::SetAllLevelsCompleted(true);
    // Flushed at once: a fresh store on the same folder sees the values.
    engine::PrefsStore reopened(store.dir());
    EXPECT_EQ(reopened.GetInt("Level", 0), 3);
    EXPECT_EQ(reopened.GetInt("AllLevelsCompleted", 0), 1);

    // Writing 2 past the setter shows that the getter compares with 1 and does not take any
    // nonzero value as true.
    engine::Prefs::SetInt("AllLevelsCompleted", 2);
    EXPECT_FALSE(Statistics::AllLevelsCompleted()) << "true only when stored as exactly 1";
}
