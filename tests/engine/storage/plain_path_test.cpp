/*
 * Feeds paths to PlainPath, which reduces them or gives nullopt, and plain paths to
 * PlainPathInside, which says whether the second lies within the first.
 */
#include "engine/storage/plain_path.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(PlainPath, DropsDotsAndRepeatedSlashesAndRefusesClimbingOut) {
    // In "/a/./b//../c/" the dot and the doubled slash vanish, ".." takes back b, and the last
    // slash goes. A relative path that cancels out is "", which is not a refusal.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"/content/levels/level_01.json", "/content/levels/level_01.json"},
        {"/a/./b//../c/", "/a/c"},
        {"/", "/"},
        {"//", "/"},
        {"/a/..", "/"},
        {"/..", std::nullopt},
        {"/a/../..", std::nullopt},
        {"a/b/..", "a"},
        {"./a", "a"},
        {"a/..", ""},
        {"", ""},
        {"..", std::nullopt},
        {"a/../../b", std::nullopt},
        {"/a/.../b", "/a/.../b"},  // three dots are a name
    };
    for (const auto& [path, plain] : cases)
        EXPECT_EQ(engine::PlainPath(path), plain) << path;
}

TEST(PlainPath, InsideMeansTheFolderOrBelowItPartByPart) {
    EXPECT_TRUE(engine::PlainPathInside("/content", "/content"));
    EXPECT_TRUE(engine::PlainPathInside("/content", "/content/levels/a.json"));
    // "/content" is a textual prefix here, so a bare prefix comparison would accept this.
    EXPECT_FALSE(engine::PlainPathInside("/content", "/content-old/a.json"));
    EXPECT_FALSE(engine::PlainPathInside("/content", "/fonts/labels.ttf"));
    EXPECT_FALSE(engine::PlainPathInside("/content/levels", "/content"));
    EXPECT_TRUE(engine::PlainPathInside("/", "/anything"));
    EXPECT_TRUE(engine::PlainPathInside("", "a/b"));
    // The empty folder holds relative paths only.
    EXPECT_FALSE(engine::PlainPathInside("", "/a"));
    EXPECT_TRUE(engine::PlainPathInside("content", "content/a.json"));
}

}  // namespace
