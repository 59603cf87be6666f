/*
 * Checks a picker that hands out the numbers from 0 up to a given count in random order, each once
 * before it refills. The refill holds back the value picked last, so two cycles never join on a
 * repeat. Fixed seeds make the runs repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"
#include "game/flow/random_no_repeate.hpp"

TEST(RandomNoRepeate, EachValueOncePerCycleAndNoRepeatAcrossTheBoundary) {
    engine::Random random(11);
    RandomNoRepeate picker(&random);
    picker.Init(10);
    int previousLast = -1;
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 10; ++i) {
            int v = picker.GetAvailable();
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 10);
            // The first cycle has no predecessor, so -1 skips the check there.
            if (i == 0 && previousLast >= 0) {
                ASSERT_NE(v, previousLast) << "cycle " << cycle;
            }
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), 10u) << "every entry visited once in cycle " << cycle;
        previousLast = picker.Last();
    }
}

TEST(RandomNoRepeate, DegenerateCountsAndOutOfRangeIds) {
    engine::Random random(3);
    RandomNoRepeate one(&random);
    one.Init(1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(one.GetAvailable(), 0);

    // An empty range has nothing to give and answers -1 instead of failing.
    RandomNoRepeate none(&random);
    none.Init(0);
    EXPECT_EQ(none.GetAvailable(), -1);

    RandomNoRepeate picker(&random);
    picker.Init(4);
    int before = picker.GetAvailableAtId(2);
    // For a count of 4 the ids run from 0 to 3, so -1 and 4 are the nearest ones outside.
    EXPECT_EQ(picker.GetAvailableAtId(-1), -1);
    EXPECT_EQ(picker.GetAvailableAtId(4), -1);
    EXPECT_EQ(picker.Last(), before) << "refused ids leave the last pick unchanged";
}

TEST(RandomNoRepeate, IdPastAShortenedRefillIsRefusedNotReadOutOfRange) {
    engine::Random random(5);
    RandomNoRepeate picker(&random);
    picker.Init(3);
    for (int i = 0; i < 3; ++i)
        picker.GetAvailableAtId(0);
    // The refill holds back the last value, leaving two entries: id 2 is valid for the count
    // but not for the list.
    EXPECT_EQ(picker.GetAvailableAtId(2), -1);
}
