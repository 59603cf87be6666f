/*
 * Plays the booted game from a fresh install through play, restart, victory and defeat, and checks
 * the windows, the saved counters and which level comes next. Prefs and content are set before
 * Boot, since the first level is chosen from them there. The tests then click buttons or end the
 * level directly with WinLevel and LoseLevel, and call Settle before reading windows or button
 * scales, which take time to change. The parameterised suite covers how a win moves the saved
 * position at the ends of the catalogue.
 */
#include <gmock/gmock.h>

#include "engine/fx/particle_effect.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/config/statistics.hpp"
#include "game/publishing/my_ads_manager.hpp"
#include "support/game_fixture.hpp"

using engine::Prefs;
using test::GameFixture;

namespace {

// Asks for the end state of a window's opening: the flag, the canvas, full alpha and interactivity
// together. A window still fading in fails, so Settle has to run first.
bool Shown(const CanvasBasedWindow& w) {
    return w.IsShown() && w._canvas->enabled() && w._canvasGroup->alpha() == 1.0f &&
           w._canvasGroup->interactable();
}
// Not the negation of Shown: a half-faded window is neither, so a test that expects one of them
// also fails on a transition that never finishes.
bool Hidden(const CanvasBasedWindow& w) {
    return !w.IsShown() && !w._canvas->enabled() && w._canvasGroup->alpha() == 0.0f;
}

// The counters' cases are written for a catalogue of ten.
class Spine : public GameFixture {
  protected:
    // Done in the constructor so that the ten levels are in place before a test calls Boot.
    Spine() { UseTenLevels(); }
};

}  // namespace

TEST_F(Spine, FreshInstallBootsIntoLevelOneWithTheFirstRunKeys) {
    // The shipped levels start with no money, which an empty store would show as well.
    content.config.initialBalance = 50;
    Boot();
    EXPECT_EQ(world.scenes().ActiveScene()->buildIndex(), game::kGameSceneIndex);
    EXPECT_EQ(world.scenes().sceneCount(), 1) << "the boot scene is gone";
    ASSERT_NE(manager().CurrentLevel(), nullptr);
    Settle();
    EXPECT_TRUE(Shown(gameWindow()));
    EXPECT_TRUE(Hidden(ui().VictoryWindow()));
    EXPECT_TRUE(Hidden(ui().LosingWindow()));
    EXPECT_EQ(gameWindow().CurrentLevelText().text(), "LEVEL 1");
    EXPECT_EQ(gameWindow().BalanceText().text(), "50");
    // Buttons are hidden by scaling them to 0, so the local scale tells a shown button from a
    // hidden one.
    EXPECT_EQ(gameWindow().PlayButton().transform().localScale().x, 1.0f);
    EXPECT_EQ(gameWindow().UpgradeMoneyButton().transform().localScale().x, 0.0f)
        << "no upgrades on the very first level";
    EXPECT_EQ(world.application().targetFrameRate(), 60);

    // The default of -1 is a value the game doesn't store here, so a key that was never written
    // can't pass for a stored one.
    EXPECT_EQ(Prefs::GetInt("Balance", -1), 50);
    EXPECT_EQ(Prefs::GetInt("CountTowersPowerUpgradeKEY", -1),
              content.config.sceneData._countTowersPowerUpgrade);
    EXPECT_EQ(Prefs::GetInt("CountaddedMoneyPercentKEY", -1), 1);
    EXPECT_EQ(Prefs::GetString("0EverPlayed"), "0EverPlayed");
    EXPECT_FALSE(Prefs::HasKey("Level")) << "counters are read with their defaults, not written";
    // This is the displayed level number less one, so LEVEL 1 gives 0.
    EXPECT_EQ(level().NumberPlayedLevels(), 0);
    EXPECT_EQ(gameWindow().EnemyCounterUI().text(),
              "LEFT: " + std::to_string(
                             content.config.sceneData.NumberEnemiesOnLevel()[0].NumberEnemies()));
}

TEST_F(Spine, PlayOpensInputAndHidesTheButtons) {
    Boot();
    Settle();
    Click(gameWindow().PlayButton());
    EXPECT_TRUE(level().LevelStarted());
    EXPECT_TRUE(level().GameRaycast().IsCanTakeFigure());
    Settle();
    EXPECT_EQ(gameWindow().PlayButton().transform().localScale().x, 0.0f);
}

TEST_F(Spine, InGameRestartDoesNothingBeforePlayAndReloadsTheSameLevelAfter) {
    Boot();
    Settle();
    // The Ref turns false when its object is destroyed, which makes it the probe for whether a
    // reload has happened.
    engine::Ref<Level> first = level();
    Click(gameWindow().RestartButton());
    EXPECT_EQ(Nimbrel::Scripts::MyAdsManager::InterstitialRequests(), 0);
    EXPECT_TRUE(first) << "no reload before play";

    Click(gameWindow().PlayButton());
    Click(gameWindow().RestartButton());
    // Before play the same click asked for no interstitial, so the count goes from 0 to exactly 1.
    EXPECT_EQ(Nimbrel::Scripts::MyAdsManager::InterstitialRequests(), 1);
    EXPECT_EQ(Nimbrel::Scripts::MyAdsManager::LastPlacement(), "Restart");
    EXPECT_FALSE(first) << "the old level object is destroyed";
    ASSERT_NE(manager().CurrentLevel(), nullptr);
    // The new level waits for its own press of play, and the saved index stays on the level that
    // was restarted.
    EXPECT_FALSE(level().LevelStarted());
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 0);
}

TEST_F(Spine, VictoryAdvancesTheCountersShowsTheTitleAndContinueLoadsAtOnce) {
    Boot();
    Settle();
    Click(gameWindow().PlayButton());
    // Drops the haptics of the play click, so that the single entry found later belongs to the
    // victory.
    haptics.Clear();
    level().WinLevel();
    EXPECT_EQ(Statistics::PlayerLevel(), 2);
    EXPECT_EQ(Statistics::PlayerLevelCustom(), 2);
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 1);
    EXPECT_FALSE(Statistics::AllLevelsCompleted());
    Tick();
    ASSERT_EQ(haptics.Played().size(), 1u);
    EXPECT_EQ(haptics.Played()[0], engine::HapticPreset::Selection);
    Settle();
    EXPECT_TRUE(Shown(ui().VictoryWindow()));
    // The title names the level just won, although PlayerLevel has already moved on to 2.
    EXPECT_EQ(ui().VictoryWindow().CompletedLevelNumberText().text(), "LEVEL 1 COMPLETED");
    engine::ParticleEffect* fireworks = nullptr;
    for (engine::GameObject* root : world.scenes().ActiveScene()->rootObjects())
        if (root->name() == "Fireworks")
            fireworks = root->GetComponent<engine::ParticleEffect>();
    ASSERT_NE(fireworks, nullptr);
    EXPECT_TRUE(fireworks->gameObject().activeSelf()) << "fireworks with the victory window";

    // Kept to compare with the manager's level after the click: a different one proves that the
    // next level was created within the click, before Settle.
    engine::Ref<Level> won = level();
    // Continue: no interstitial is loaded, so the next level is created in the frame of the
    // click (the release), which is the last frame Click runs.
    Click(ui().VictoryWindow().ContinueButton());
    EXPECT_NE(manager().CurrentLevel(), won.Get());
    EXPECT_EQ(Nimbrel::Scripts::MyAdsManager::LastPlacement(), "Next Level");
    Settle();
    EXPECT_EQ(gameWindow().CurrentLevelText().text(), "LEVEL 2");
    EXPECT_TRUE(Hidden(ui().VictoryWindow()));
    EXPECT_FALSE(fireworks->gameObject().activeSelf()) << "stopped when the next level loads";
    EXPECT_FALSE(fireworks->isPlaying());
}

TEST_F(Spine, DefeatLeavesTheCountersAndRestartReplaysTheLevel) {
    Boot();
    Settle();
    Click(gameWindow().PlayButton());
    level().LoseLevel();
    level().LoseLevel();  // a second broken tower in the same turn changes nothing
    Settle();
    EXPECT_TRUE(Shown(ui().LosingWindow()));
    EXPECT_EQ(Statistics::PlayerLevel(), 1);
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 0);
    // The defeat hasn't even written the key, so the 1 read above is the counter's default.
    EXPECT_FALSE(Prefs::HasKey("Level"));
    Click(ui().LosingWindow().RestartButton());
    Settle();
    EXPECT_TRUE(Hidden(ui().LosingWindow()));
    EXPECT_TRUE(Shown(gameWindow()));
    EXPECT_EQ(gameWindow().CurrentLevelText().text(), "LEVEL 1");
}

// One saved position and what a single win makes of it. The index counts catalogue entries from 0,
// while the custom number counts from 1, so entry 9 goes with number 10.
struct CounterCase {
    const char* name;
    int savedIndex;
    int savedCustom;
    bool allCompleted;
    bool randomizer;
    int expectIndexAfterWin;  // -1: any valid index
    bool expectAllCompleted;
};

class SpineCounters : public GameFixture, public ::testing::WithParamInterface<CounterCase> {
  protected:
    SpineCounters() { UseTenLevels(); }
};

// Boots from a saved position, wins once and compares the counters. The loaded level must show the
// saved custom number, less the catalogue size if it is beyond it: 11 becomes 1 and 10 stays 10.
// PlayerLevel goes from 5 to 6 in every case, as neither the wrap nor the randomizer touches it.
TEST_P(SpineCounters, VictoryAdvancesTheCataloguePosition) {
    const CounterCase& c = GetParam();
    Prefs::SetInt("CurrentLevelNumber", c.savedIndex);
    Prefs::SetInt("LevelCustom", c.savedCustom);
    Prefs::SetInt("Level", 5);
    if (c.allCompleted)
        Prefs::SetInt("AllLevelsCompleted", 1);
    content.flow.levelRandomizerAfterAllLevelsCompleted = c.randomizer;
    Boot();
    ASSERT_EQ(content.flow.catalogue.levels.size(), 10u);
    int n = static_cast<int>(content.flow.catalogue.levels.size());
    EXPECT_EQ(level().NumberPlayedLevels() + 1,
              c.savedCustom > n ? c.savedCustom - n : c.savedCustom);
    level().WinLevel();
    int index = Statistics::CurrentLevelIndex();
    // A random pick can't be predicted, so those cases only demand an index inside the catalogue.
    if (c.expectIndexAfterWin >= 0) {
        EXPECT_EQ(index, c.expectIndexAfterWin);
    } else {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, n);
    }
    EXPECT_EQ(Statistics::AllLevelsCompleted(), c.expectAllCompleted);
    EXPECT_EQ(Statistics::PlayerLevel(), 6);
}

// With the randomizer off, a win on index 9 would lead to 10, which is past the end, so the index
// returns to 0 and the catalogue counts as completed. A saved 15 ends the same way. In
// customWrapsAtLoad only the custom number is beyond the catalogue, so the index moves from 0 to 1
// as usual and nothing is completed.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SpineCounters,
    ::testing::Values(CounterCase{"first", 0, 1, false, false, 1, false},
                      CounterCase{"lastEntryRandomizerOff", 9, 10, false, false, 0, true},
                      CounterCase{"lastEntryRandomizerOn", 9, 10, false, true, -1, true},
                      CounterCase{"savedIndexBeyondCatalogue", 15, 3, false, false, 0, true},
                      CounterCase{"customWrapsAtLoad", 0, 11, false, false, 1, false},
                      CounterCase{"allCompletedRandom", 4, 5, true, true, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The wrapped number, 11 - 10 = 1, is written back during the load itself, without waiting for a
// win.
TEST_F(Spine, WrappedCustomNumberIsStoredAsOneAtLoad) {
    Prefs::SetInt("LevelCustom", 11);
    Boot();
    EXPECT_EQ(Statistics::PlayerLevelCustom(), 1);
    EXPECT_EQ(level().NumberPlayedLevels(), 0);
}

TEST_F(Spine, RandomizerVisitsEveryEntryOncePerCycle) {
    Prefs::SetInt("AllLevelsCompleted", 1);
    content.flow.levelRandomizerAfterAllLevelsCompleted = true;
    Boot();
    // A set ignores repeats, so ten wins give ten entries only if no index was picked twice.
    std::set<int> visited;
    for (int i = 0; i < 10; ++i) {
        level().WinLevel();
        // Read after the win, because that is when the next index is chosen. LoadLevel then brings
        // the level for the following round.
        visited.insert(Statistics::CurrentLevelIndex());
        manager().LoadLevel();
        Tick(2);
    }
    EXPECT_EQ(visited.size(), 10u);
}

// The saved index 3 has no say in debug mode. The level number 7 from the catalogue is stored as
// the custom number, which makes six levels played.
TEST_F(Spine, DebugModePlaysTheDebugLevelWithItsNumber) {
    content.flow.catalogue.isDebug = true;
    content.flow.catalogue.levelNumber = 7;
    Prefs::SetInt("CurrentLevelNumber", 3);
    Boot();
    EXPECT_EQ(level().gameObject().name(), content.flow.debugLevel.name);
    EXPECT_EQ(level().NumberPlayedLevels(), 6);
    EXPECT_EQ(Statistics::PlayerLevelCustom(), 7);
}
