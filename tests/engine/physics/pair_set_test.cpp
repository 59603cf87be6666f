#include <gtest/gtest.h>

#include <cstdint>

#include "engine/physics/pair_set.hpp"

using engine::PairSet;

namespace {

std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

}  // namespace

// Keys that differ only in their high or low half, so they crowd the same slots; a reset forgets
// everything without clearing, and a table grows when asked for more room.
TEST(PairSet, HoldsWhatWasInsertedUntilTheNextReset) {
    PairSet set;
    for (std::uint32_t round = 0; round < 3; ++round) {
        std::size_t count = round == 2 ? 300 : 20;  // the last round needs a bigger table
        set.Reset(count);
        for (std::uint32_t i = 0; i < count; ++i)
            set.Insert(Key(round, i * 16));
        set.Insert(Key(round, 0));  // again: still one key
        for (std::uint32_t i = 0; i < count; ++i) {
            EXPECT_TRUE(set.Contains(Key(round, i * 16))) << round << " " << i;
            EXPECT_FALSE(set.Contains(Key(round, i * 16 + 1)));
        }
        if (round > 0) {
            EXPECT_FALSE(set.Contains(Key(round - 1, 16))) << "left over from the last round";
        }
    }
    set.Reset(0);
    EXPECT_FALSE(set.Contains(Key(2, 16)));
}
