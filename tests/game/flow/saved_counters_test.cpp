// Saved files edited by hand or left by other versions of the content: the game boots and plays
// on them, bringing each number into range once and storing the correction.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/prefs.hpp"
#include "game/config/running_config.hpp"
#include "game/config/scene_data.hpp"
#include "game/config/statistics.hpp"
#include "support/game_fixture.hpp"

using engine::Prefs;
using test::GameFixture;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The key is matched together with its quotes. Without them a search for Level would also find
// warnings about LevelCustom.
std::vector<std::string> WarningsNaming(const engine::LogCapture& log, const std::string& key) {
    std::vector<std::string> found;
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Warning &&
            e.message.find('"' + key + '"') != std::string::npos)
            found.push_back(e.message);
    return found;
}

// The whole numbers a message names, wherever the words put them.
std::set<int> NumbersIn(const std::string& message) {
    std::set<int> numbers;
    std::size_t i = 0;
    // The search stops at a digit or a minus sign and the conversion reads on from there, so "from
    // -20 to 0" yields -20 and 0.
    while ((i = message.find_first_of("-0123456789", i)) != std::string::npos) {
        std::size_t used = 0;
        try {
            numbers.insert(std::stoi(message.substr(i), &used));
        } catch (const std::exception&) {
            // A lone minus sign or a number too large for an int throws and leaves no length to
            // skip. Moving on by one character keeps the loop from standing still.
            used = 1;
        }
        i += used;
    }
    return numbers;
}

// What a stored number shows once the first level is up.
enum class Shown { CatalogueEntry, PlayedNumber, TitleNumber, BalanceLabel };

// The value shown and the value stored are separate fields because they can differ: a LevelCustom
// of 15 is played as 5 but stored as 1.
struct SavedCase {
    const char* name;
    const char* key;
    int saved;
    Shown probe;
    int shown;
    int storedAfterBoot;
    bool warned;
};

class SavedGame : public GameFixture {};

class SavedOnBoot : public GameFixture, public ::testing::WithParamInterface<SavedCase> {
  protected:
    // The cases are written for a catalogue of ten.
    SavedOnBoot() { UseTenLevels(); }
    int ShownNumber(Shown probe) {
        switch (probe) {
            case Shown::CatalogueEntry:
                // The level is identified by its object's name, which is looked up in the list of
                // levels. A name found nowhere gives -1, which no case expects.
                for (std::size_t i = 0; i < content.flow.levels.size(); ++i)
                    if (content.flow.levels[i].name == level().gameObject().name())
                        return static_cast<int>(i);
                return -1;
            case Shown::PlayedNumber:
                // The level counts played levels from 0 while the saved number counts from 1,
                // hence the added one.
                return level().NumberPlayedLevels() + 1;
            case Shown::TitleNumber:
                // Six characters are skipped, the length of "LEVEL " with its space, which leaves
                // the number.
                return std::stoi(gameWindow().CurrentLevelText().text().substr(6));
            case Shown::BalanceLabel:
                return std::stoi(gameWindow().BalanceText().text());
        }
        return -1;
    }
};

}  // namespace

TEST_P(SavedOnBoot, IsBroughtIntoRangeOnceAndStoredCorrected) {
    const SavedCase& c = GetParam();
    ASSERT_EQ(content.flow.levels.size(), 10u);
    Prefs::SetString("0EverPlayed", "0EverPlayed");  // a returning player: the balance is loaded
    Prefs::SetInt(c.key, c.saved);
    // The capture has to exist before the boot, since the corrections and their warnings happen
    // while the saved values are loaded.
    engine::LogCapture log;
    Boot();
    Settle();
    EXPECT_EQ(ShownNumber(c.probe), c.shown);
    // The fallback -12345 matches no expected value, so a key that was never stored cannot pass.
    EXPECT_EQ(Prefs::GetInt(c.key, -12345), c.storedAfterBoot);
    const std::vector<std::string> warnings = WarningsNaming(log, c.key);
    if (!c.warned) {
        EXPECT_TRUE(warnings.empty());
        return;
    }
    ASSERT_EQ(warnings.size(), 1u);
    // The warning has to name both the value found and the one stored in its place, and no other
    // number. A set is compared, so their order in the text is free.
    EXPECT_EQ(NumbersIn(warnings[0]), (std::set<int>{c.saved, c.storedAfterBoot})) << warnings[0];

    // The level plays on: a victory moves on from the corrected values without another warning.
    log.Clear();
    Click(gameWindow().PlayButton());
    level().WinLevel();
    Settle();
    Click(ui().VictoryWindow().ContinueButton());
    Settle();
    EXPECT_TRUE(WarningsNaming(log, c.key).empty());
    EXPECT_TRUE(gameWindow().IsShown());
}

// The three keys with a lower bound are corrected in different ways. The index is clamped to 0..9,
// so 15 becomes 9, while Level and Balance are raised to 1 and 0. LevelCustom outside 1..20 wraps
// into 1..10 as (n - 1) mod 10 + 1 with a remainder that is not negative: 25 gives 24 mod 10 + 1 =
// 5, -3 gives 6 + 1 = 7, and 0 gives 9 + 1 = 10.
INSTANTIATE_TEST_SUITE_P(
    Values, SavedOnBoot,
    ::testing::Values(
        SavedCase{"indexMinusOne", "CurrentLevelNumber", -1, Shown::CatalogueEntry, 0, 0, true},
        SavedCase{"indexSmallest", "CurrentLevelNumber", kMin, Shown::CatalogueEntry, 0, 0, true},
        SavedCase{"indexPastTheEnd", "CurrentLevelNumber", 15, Shown::CatalogueEntry, 9, 9, true},
        SavedCase{"indexLast", "CurrentLevelNumber", 9, Shown::CatalogueEntry, 9, 9, false},
        SavedCase{"customZero", "LevelCustom", 0, Shown::PlayedNumber, 10, 10, true},
        SavedCase{"customNegative", "LevelCustom", -3, Shown::PlayedNumber, 7, 7, true},
        SavedCase{"customThreeCycles", "LevelCustom", 25, Shown::PlayedNumber, 5, 5, true},
        SavedCase{"customJustPastTwoCycles", "LevelCustom", 21, Shown::PlayedNumber, 1, 1, true},
        SavedCase{"customLargest", "LevelCustom", kMax, Shown::PlayedNumber, 7, 7, true},
        SavedCase{"customSmallest", "LevelCustom", kMin, Shown::PlayedNumber, 2, 2, true},
        // Within two cycles the load takes one cycle off and stores 1, as it always has.
        SavedCase{"customSecondCycle", "LevelCustom", 15, Shown::PlayedNumber, 5, 1, false},
        SavedCase{"customEndOfSecondCycle", "LevelCustom", 20, Shown::PlayedNumber, 10, 1, false},
        SavedCase{"levelZero", "Level", 0, Shown::TitleNumber, 1, 1, true},
        SavedCase{"levelSmallest", "Level", kMin, Shown::TitleNumber, 1, 1, true},
        SavedCase{"levelLargest", "Level", kMax, Shown::TitleNumber, kMax, kMax, false},
        SavedCase{"balanceNegative", "Balance", -20, Shown::BalanceLabel, 0, 0, true},
        SavedCase{"balanceLargest", "Balance", kMax, Shown::BalanceLabel, kMax, kMax, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Content with fewer levels (and so fewer per-level rows) installed over a save from a longer
// catalogue.
TEST_F(SavedGame, ASaveFromALongerCataloguePlaysOnAShorterOne) {
    constexpr std::size_t kLevels = 3;
    // The lists of levels and their per-level rows are cut to the same length, as a row missing
    // for a level or left over would not be the shorter content meant here.
    content.flow.levels.resize(kLevels);
    content.flow.catalogue.levels.resize(kLevels);
    content.config.sceneData._numberEnemiesOnLevel.resize(kLevels);
    content.config.sceneData._health.resize(kLevels);
    // Past the last entry the catalogue starts again at 0; a random pick would depend on every
    // other draw of the game (the opening figure is one).
    content.flow.levelRandomizerAfterAllLevelsCompleted = false;
    Prefs::SetInt("Level", 8);
    Prefs::SetInt("LevelCustom", 8);
    Prefs::SetInt("CurrentLevelNumber", 7);
    Boot();
    Settle();
    // The saved index 7 lies past the three entries and is clamped to 2.
    EXPECT_EQ(level().gameObject().name(), content.flow.levels[2].name) << "the last entry";
    EXPECT_EQ(level().NumberPlayedLevels(), 1) << "8 is two whole cycles past 2";
    // The enemy count follows the played number and not the catalogue entry: row 1 is used
    // although the level itself is entry 2.
    EXPECT_EQ(gameWindow().EnemyCounterUI().text(),
              "LEFT: " + std::to_string(
                             content.config.sceneData.NumberEnemiesOnLevel()[1].NumberEnemies()));
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 2);
    EXPECT_EQ(Statistics::PlayerLevelCustom(), 2);

    Click(gameWindow().PlayButton());
    level().WinLevel();
    // The victory moves each counter by its own rule: the level number goes from 8 to 9 without
    // wrapping, while the index steps past entry 2 and returns to 0.
    EXPECT_EQ(Statistics::PlayerLevel(), 9);
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 0);
    EXPECT_TRUE(Statistics::AllLevelsCompleted());
    Settle();
    Click(ui().VictoryWindow().ContinueButton());
    Settle();
    EXPECT_EQ(level().gameObject().name(), content.flow.levels[0].name);
    EXPECT_EQ(level().NumberPlayedLevels(), 2);
    EXPECT_EQ(gameWindow().CurrentLevelText().text(), "LEVEL 9");
}

struct VictoryCase {
    const char* name;
    int savedLevel;
    int savedVictories;
    int levelAfter;
    int victoriesAfter;
    const char* title;
};

class CountersAtVictory : public GameFixture, public ::testing::WithParamInterface<VictoryCase> {};

// Both counters are written before the boot, so the victory adds one to values already at or near
// the largest int.
TEST_P(CountersAtVictory, SaturateInsteadOfOverflowing) {
    const VictoryCase& c = GetParam();
    Prefs::SetInt("Level", c.savedLevel);
    Prefs::SetInt("NumberOfSessions", c.savedVictories);
    Boot();
    Settle();
    Click(gameWindow().PlayButton());
    level().WinLevel();
    Settle();
    EXPECT_EQ(Statistics::PlayerLevel(), c.levelAfter);
    EXPECT_EQ(Prefs::GetInt("NumberOfSessions", -1), c.victoriesAfter);
    // The title names the level just finished, one less than the number now stored. Both cases at
    // the top end at the largest int, so they show the same title.
    EXPECT_EQ(ui().VictoryWindow().CompletedLevelNumberText().text(), c.title);
}

// A count at or above 3 restarts at 0, which is where both large values end. The count of -5 is
// taken as 0 before the victory is added and so becomes 1, not -4.
INSTANTIATE_TEST_SUITE_P(
    Counters, CountersAtVictory,
    // The victory count is due for the rating prompt at 3 and then starts again from 0.
    ::testing::Values(VictoryCase{"atTheTop", kMax, kMax, kMax, 0, "LEVEL 2147483646 COMPLETED"},
                      VictoryCase{"oneBelowTheTop", kMax - 1, kMax - 1, kMax, 0,
                                  "LEVEL 2147483646 COMPLETED"},
                      VictoryCase{"negativeVictoryCount", 1, -5, 2, 1, "LEVEL 1 COMPLETED"}),
    [](const auto& info) { return std::string(info.param.name); });

// The victory window reads the stored level itself; a value edited in while it is up must not
// overflow its "level - 1".
TEST_F(SavedGame, VictoryTitleOnTheSmallestStoredLevel) {
    Boot();
    Settle();
    // The value is written after the boot, so the correction made on loading does not touch it and
    // the window meets it as it stands.
    Prefs::SetInt("Level", kMin);
    ui().VictoryWindow().Enable(true, -1, -1);
    Settle();
    // Taking one off the smallest int would overflow, so the title is expected to show that number
    // itself.
    EXPECT_EQ(ui().VictoryWindow().CompletedLevelNumberText().text(),
              "LEVEL " + std::to_string(kMin) + " COMPLETED");
}

struct MoneyCase {
    const char* name;
    int savedBalance;
    engine::Key key;
    int balanceAfter;
};

class MoneyKeys : public GameFixture, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyKeys, GiveMoneyUpToTheLargestBalance) {
    const MoneyCase& c = GetParam();
    // Without this mark the game would not count as played before, and the saved balance would not
    // be loaded.
    Prefs::SetString("0EverPlayed", "0EverPlayed");
    Prefs::SetInt("Balance", c.savedBalance);
    Boot();
    Settle();
    auto& input = world.Use<engine::InputSystem>();
    // The key stays down across one tick, so a frame gets to see the press before it is released.
    input.KeyDown(c.key);
    Tick();
    input.KeyUp(c.key);
    Settle();
    EXPECT_EQ(world.Use<game::RunningConfig>().Balance().Balance(), c.balanceAfter);
    EXPECT_EQ(gameWindow().BalanceText().text(), std::to_string(c.balanceAfter));
}

// K adds 100 and L adds 10000. From 50 below the largest int either sum would overflow, so the
// balance stops at the largest value, and a balance already there stays put.
INSTANTIATE_TEST_SUITE_P(
    Keys, MoneyKeys,
    ::testing::Values(MoneyCase{"kInRange", 1000, engine::Key::K, 1100},
                      MoneyCase{"lInRange", 1000, engine::Key::L, 11000},
                      MoneyCase{"kNearTheTop", kMax - 50, engine::Key::K, kMax},
                      MoneyCase{"lNearTheTop", kMax - 50, engine::Key::L, kMax},
                      MoneyCase{"lAtTheTop", kMax, engine::Key::L, kMax}),
    [](const auto& info) { return std::string(info.param.name); });
