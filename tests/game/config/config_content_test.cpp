/*
 * Feeds altered copies of the shipped `config.json` to `ConfigContent::Load` and checks that each
 * mistake is reported with its field path and reason. The first test breaks one value at a time;
 * the second leaves the file alone and asks for more levels than it covers.
 */
#include "game/config/config_content.hpp"

#include "support/section_errors.hpp"

namespace {

// Matches the 40 entries of the shipped `numberEnemiesOnLevel`; the second test asks for one more,
// 41, to make the table too short. Changing the table's length means changing this number too.
constexpr std::size_t kShippedLevels = 40;

}  // namespace

TEST(ConfigContent, EachTableAndStartValueIsCheckedByTheConfigSection) {
    test::ExpectEachReported(
        "config.json",
        {
            {"initialTowersPower", [](auto& j) { j["initialTowersPower"] = 100; },
             "expected a whole number from 0 to 99"},
            {"numberEnemiesOnLevel[3].numberEnemies",
             [](auto& j) { j["numberEnemiesOnLevel"][3]["numberEnemies"] = 61; },
             "expected a whole number from 1 to 60"},
            {"health[4]",
             [](auto& j) {
                 j["health"][4] = {9, 2};
             },
             "expected the minimum not above the maximum"},
            {"healthScale[2]", [](auto& j) { j["healthScale"][2] = 0; },
             "expected a scale above 0"},
            {"balance", [](auto& j) { j.erase("balance"); }, "missing"},
        },
        [](const game::ContentNode& root) { game::ConfigContent::Load(root, kShippedLevels); });
}

TEST(ConfigContent, PerLevelTablesMustCoverEveryLevelNumberThatCanBePlayed) {
    auto load = [](const game::ContentNode& root) {
        game::ConfigContent::Load(root, kShippedLevels + 1);
    };
    EXPECT_THAT(test::SectionError("config.json", test::ShippedJson("config.json"), load),
                ::testing::HasSubstr("field \"numberEnemiesOnLevel\": expected a list of at "
                                     "least 41 entries, got 40"));
}
