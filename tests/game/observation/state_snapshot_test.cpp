/*
 * Checks the JSON snapshot of the running game: its empty form before the game scene, how sections
 * are added and replaced, where buttons are reported and what the upgrades cost. Sections are
 * registered on the world's StateSnapshot, by AddGameSections or by the test itself, and each Take
 * reads the state of that moment. The button test closes the loop by feeding the reported
 * positions back as pointer input.
 */
#include "game/observation/state_snapshot.hpp"

#include <gtest/gtest.h>

#include "game/observation/game_sections.hpp"
#include "support/game_fixture.hpp"

namespace {

using nlohmann::json;

class StateSnapshotTest : public test::GameFixture {
  protected:
    json Take() { return snapshot.Take(); }
    // A tap where the snapshot says, converted back to the engine's bottom-left pixels.
    void Tap(const json& at) {
        // The snapshot counts y down from the top and the input counts it up from the bottom: on a
        // screen 1920 high, a y of 1500 becomes 420.
        const engine::Vec2 p{at.at("x").get<float>(),
                             static_cast<float>(world.screen().height()) - at.at("y").get<float>()};
        auto& input = world.Use<engine::InputSystem>();
        input.PointerDown(0, p);
        // A frame between press and release lets the input system see them as two separate steps.
        Tick();
        input.PointerUp(0, p);
        Tick();
    }

    // A reference to the world's own instance. It can be bound here because the base fixture, and
    // the world with it, is constructed first.
    game::dev::StateSnapshot& snapshot = world.Use<game::dev::StateSnapshot>();
};

TEST_F(StateSnapshotTest, BeforeTheGameSceneThereIsNoLevelWindowOrButton) {
    game::dev::AddGameSections(snapshot);
    // Compares the whole object, so a section added to or removed from AddGameSections has to be
    // changed here too. Sections with nothing to describe are still present, as null or empty.
    EXPECT_EQ(
        Take(),
        (json{{"frame", 0},
              {"balance", 0},
              {"level", nullptr},
              {"windows", json::array()},
              {"panels", json::array()},
              {"buttons", json::object()},
              {"upgrades", nullptr},
              {"input_open", false},
              {"field", nullptr},
              {"figure", nullptr},
              {"towers", json::array()},
              {"enemies", json::array()},
              {"tutorial", nullptr},
              {"screen",
               {{"width", 1080},
                {"height", 1920},
                {"safe_insets", {{"left", 0.0}, {"top", 0.0}, {"right", 0.0}, {"bottom", 0.0}}},
                {"hud_bottom", nullptr}}}}));
}

TEST_F(StateSnapshotTest, PartsAddTheirOwnSectionsAndAddingAgainReplaces) {
    // Counts objects when the snapshot is taken, not when the section is added.
    snapshot.Add("field", [](engine::World& w) { return json{{"objects", w.ObjectCount()}}; });
    snapshot.Add("towers", [](engine::World&) { return 5; });
    snapshot.Add("towers", [](engine::World&) { return 4; });
    Tick(3);
    // The frame number is there although no section was added for it, and the second towers entry
    // has taken the place of the first.
    EXPECT_EQ(Take(), (json{{"frame", 3}, {"field", {{"objects", 0}}}, {"towers", 4}}));
}

TEST_F(StateSnapshotTest, ButtonCentresAreWhereATapPressesThemOnAnyScreen) {
    struct Screen {
        int width, height;
    };
    // The reference shape, a narrower phone (extra height) and a wide tablet (extra width).
    for (Screen screen : {Screen{1080, 1920}, Screen{720, 1600}, Screen{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        world.screen().SetSize(screen.width, screen.height);
        // Only the first screen finds no SceneUI and boots. Later screens resize the running game,
        // whose level was started by the tap of the previous round, so the restart button is at
        // work.
        if (!world.FindFirstObjectOfType<SceneUI>()) {
            game::dev::AddGameSections(snapshot);
            Boot();
        } else {
            Click(gameWindow().RestartButton());  // back to a fresh level after the last screen
        }
        Settle();
        json before = Take();
        EXPECT_EQ(before["windows"], json::array({"game"}));
        EXPECT_EQ(before["balance"], 50);
        EXPECT_EQ(before["level"]["title"], "LEVEL 1");
        EXPECT_EQ(before["level"]["number"], 1);
        EXPECT_EQ(before["level"]["index"], 0);
        EXPECT_EQ(before["level"]["started"], false);
        ASSERT_TRUE(before["buttons"].contains("play")) << before.dump();
        // Hidden buttons are left out altogether, so a reader may take any button that is listed
        // as one to press.
        for (const char* hidden : {"upgrade_power", "upgrade_money", "continue", "try_again"})
            EXPECT_FALSE(before["buttons"].contains(hidden)) << hidden;

        const json play = before["buttons"]["play"];
        EXPECT_GT(play["x"].get<float>(), 0);
        EXPECT_LT(play["x"].get<float>(), screen.width);
        // y grows downwards, so the lower half of the screen has the larger values.
        EXPECT_GT(play["y"].get<float>(), screen.height / 2) << "the play button is low down";
        // Uses nothing but the reported position: the level starts only if that point really lies
        // on the button.
        Tap(play);
        Settle();
        json after = Take();
        EXPECT_EQ(after["level"]["started"], true);
        EXPECT_FALSE(after["buttons"].contains("play")) << after.dump();
        EXPECT_TRUE(after["buttons"].contains("restart"));
    }
}

// The prices are the ones the upgrades ask, and each purchase moves its own price on. (The
// first level hides the upgrade buttons, so the purchases are made as their clicks make them.)
TEST_F(StateSnapshotTest, UpgradePricesFollowEachPurchase) {
    // Pays for two purchases at 100 each and leaves the 50 checked at the end.
    content.config.initialBalance = 250;
    UseUpgradesFromLevelOne();
    game::dev::AddGameSections(snapshot);
    Boot();
    Settle();
    EXPECT_EQ(Take()["upgrades"], (json{{"upgrade_power", 100}, {"upgrade_money", 100}}));
    auto& upgrades = manager().Gameplay().UpgradeTowers();
    upgrades.UpgradeTower();
    Settle();  // past the lock-out between purchases
    upgrades.UpgradeMoneyForEnemies();
    Settle();
    const json after = Take();
    // Each price rose from 100 to 200 through its own purchase only; a shared step would have
    // moved both twice.
    EXPECT_EQ(after["upgrades"], (json{{"upgrade_power", 200}, {"upgrade_money", 200}}));
    EXPECT_EQ(after["balance"], 50);
}

}  // namespace
