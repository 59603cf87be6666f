// The developer panel in a developer build, through the engine's input, and its absence in any
// other build.
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "game/board/game_raycast.hpp"
#include "game/config/statistics.hpp"
#include "game/dev/dev_load_level_button.hpp"
#include "game/dev/dev_panel_button.hpp"
#include "game/dev/dev_panel_window.hpp"
#include "game/dev/fps_counter.hpp"
#include "game/dev/fps_counter_dev_option.hpp"
#include "game/dev/hide_all_ui_button.hpp"
#include "game/dev/level_drop_down_list.hpp"
#include "game/dev/load_level_dev_option.hpp"
#include "game/observation/game_sections.hpp"
#include "game/ui/settings_expand_button.hpp"
#include "support/game_fixture.hpp"
#include "support/run_seconds.hpp"
#include "support/tap.hpp"

using test::GameFixture;
using test::RunSeconds;

namespace {

// Adds the ways to reach the panel in a booted game. BootDeveloperBuild turns the flag on, Open
// brings the panel up through its button, and the finders look up its parts by object name.
// Objects are looked up afresh on each call. Whatever goes through panel() needs a developer
// build, since Panel() is null without the flag.
class DevPanel : public GameFixture {
  protected:
    void BootDeveloperBuild() {
        // The flag goes into the content before Boot, so that the game is built with it.
        content.publishing.settings.DevPanel = true;
        Boot();
        Settle();
    }
    // The argument true makes the search include inactive objects: without the build flag the
    // button is switched off, and the first test still has to reach it.
    DevPanelButton& button() { return *world.FindFirstObjectOfType<DevPanelButton>(true); }
    DevPanelWindow& panel() { return *button().Panel(); }
    bool PanelShown() { return panel().IsShown(); }
    void Open() {
        Click(button());
        Tick();
        // A failed ASSERT returns from Open only; the calling test carries on.
        ASSERT_TRUE(PanelShown());
    }
    // Walk visits the whole tree without stopping, so of several objects with one name the last in
    // depth-first order decides. Null means that no object has the name, or that the deciding one
    // carries no MyButton.
    MyButton* FindButton(const char* name) {
        MyButton* found = nullptr;
        Walk(panel().transform(), name, found);
        return found;
    }
    static void Walk(engine::Transform& node, const char* name, MyButton*& found) {
        if (node.gameObject().name() == name)
            found = node.gameObject().GetComponent<MyButton>();
        for (engine::Transform* child : node.children())
            Walk(*child, name, found);
    }
    engine::Dropdown& List(const char* name) { return *FindDropdown(panel().transform(), name); }
    // Stops at the first match in depth-first order, unlike Walk. An object with the right name
    // but no Dropdown gives null for its whole subtree, and the search goes on with its siblings.
    static engine::Dropdown* FindDropdown(engine::Transform& node, const char* name) {
        if (node.gameObject().name() == name)
            return node.gameObject().GetComponent<engine::Dropdown>();
        for (engine::Transform* child : node.children())
            if (engine::Dropdown* d = FindDropdown(*child, name))
                return d;
        return nullptr;
    }
    // True only when all three windows are active. A false result does not show that all are off,
    // so the test of hiding checks them one by one.
    bool WindowsActive() {
        return ui().GameWindow().gameObject().activeSelf() &&
               ui().VictoryWindow().gameObject().activeSelf() &&
               ui().LosingWindow().gameObject().activeSelf();
    }
    // A tap at a screen point, origin bottom-left.
    void TapAt(engine::Vec2 at) {
        // A frame runs after the press and another after the release, so the game meets them as
        // two separate events.
        input().PointerDown(0, at);
        Tick();
        input().PointerUp(0, at);
        Tick();
    }
    engine::InputSystem& input() { return world.Use<engine::InputSystem>(); }
};

}  // namespace

TEST_F(DevPanel, WithoutTheBuildFlagTheButtonIsOffAndNoPanelOrCounterExists) {
    Boot();
    Settle();
    EXPECT_FALSE(button().gameObject().activeSelf());
    EXPECT_EQ(button().Panel(), nullptr);
    // Since inactive objects are searched too, null shows that the panel was never made, not just
    // that it is hidden.
    EXPECT_EQ(world.FindFirstObjectOfType<DevPanelWindow>(true), nullptr);
    EXPECT_EQ(world.FindFirstObjectOfType<FpsCounter>(true), nullptr);
    EXPECT_FALSE(game::dev::VisibleButtons(world).contains("dev"));
}

TEST_F(DevPanel, StartsHiddenOpensFromItsButtonAndClosesFromItsOwn) {
    BootDeveloperBuild();
    EXPECT_FALSE(PanelShown());
    // A hidden panel must also let taps through, or it would swallow those meant for the game
    // beneath it.
    EXPECT_FALSE(panel().CanvasGroup().blocksRaycasts());
    EXPECT_TRUE(game::dev::VisibleButtons(world).contains("dev"));
    Open();
    EXPECT_TRUE(panel().CanvasGroup().interactable());
    EXPECT_EQ(game::dev::PanelsShown(world), nlohmann::json::array({"dev"}));
    Click(*FindButton("DevCloseButton"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(game::dev::PanelsShown(world), nlohmann::json::array());
}

// The open settings panel's shade lies over the DEV button as over the window's other buttons:
// a tap on the button ends on the shade, and the panel stays closed.
TEST_F(DevPanel, TheOpenSettingsPanelCoversItsButton) {
    BootDeveloperBuild();
    auto& settings = *world.FindFirstObjectOfType<UI::SettingsExpandButton>();
    Click(settings);
    RunSeconds(world, 0.4);
    ASSERT_TRUE(settings.ChildCanvas()->blocksRaycasts());
    // The tap is aimed at a point on the screen and not at the button itself, so whatever lies on
    // top there receives it.
    TapAt(test::Centre(button().gameObject()));
    RunSeconds(world, 0.4);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(settings.IsActivated()) << "the settings panel is still open";
}

TEST_F(DevPanel, BothChoosersListTheCatalogueAndLoadTheChosenEntryReadyToPlay) {
    BootDeveloperBuild();
    const auto& levels = manager().Levels();
    // Entry 1 is chosen below, which takes at least two levels.
    ASSERT_GE(levels.size(), 2u);
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        labels.push_back("Level " + std::to_string(i));
    EXPECT_EQ(List("LevelList").options(), labels);
    EXPECT_EQ(List("ChooserList").options(), labels);

    struct Case {
        const char* list;
        const char* button;
        int stored;
        bool panelHides;
    };
    // The option saves the chosen index; the stand-alone button saves the one after it.
    const Case cases[] = {{"LevelList", "LoadLevelButton", 1, true},
                          {"ChooserList", "DevLoadLevelButton", 2, false}};
    for (const Case& c : cases) {
        // The first case hides the panel, so it has to be opened again for the second.
        Open();
        List(c.list).SetValue(1);
        Click(*FindButton(c.button));
        // Read before Settle, so the click itself must have saved the number. The fallback -1
        // tells a key that was never written from a stored index.
        EXPECT_EQ(world.prefs().store().GetInt(Constants::CURRENT_LEVEL_NUMBER, -1), c.stored)
            << c.button;
        EXPECT_EQ(PanelShown(), !c.panelHides) << c.button;
        Settle();
        EXPECT_EQ(level().gameObject().name(), levels[1].name) << c.button;
        // Whichever number was stored, 1 or 2, the level that runs is the chosen entry, index 1.
        EXPECT_EQ(manager().CurrentLevelIndex(), 1) << c.button;
        // Set up like any level: play opens its input.
        Click(gameWindow().PlayButton());
        Tick(30);
        EXPECT_TRUE(level().GameRaycast().IsCanTakeFigure()) << c.button;
        List(c.list).SetValue(0);
    }
}

TEST_F(DevPanel, TheCounterSwitchStoresEachChoiceAndNamesTheNextOne) {
    BootDeveloperBuild();
    Open();
    MyButton& toggle = *FindButton("FpsSwitch");
    // Reads the text anew on each call, because every press of the switch changes it.
    auto label = [&] { return toggle.gameObject().GetComponentInChildren<engine::Text>()->text(); };
    auto& counter = *world.FindFirstObjectOfType<FpsCounter>();
    EXPECT_EQ(label(), FpsCounterDevOption::kHideText) << "shown at start";
    struct Step {
        int stored;
        bool shown;
        const char* label;
    };
    // The label names what the next press would do, so a hidden counter goes with kShowText. The
    // steps depend on their order: the counter starts shown, the first press stores 0 and hides
    // it, the second stores 1 and shows it.
    const Step steps[] = {{0, false, FpsCounterDevOption::kShowText},
                          {1, true, FpsCounterDevOption::kHideText}};
    for (const Step& s : steps) {
        Click(toggle);
        EXPECT_EQ(world.prefs().store().GetInt(FpsCounter::ShowFpsCounterKey, -1), s.stored);
        EXPECT_EQ(counter.IsShow(), s.shown);
        EXPECT_EQ(label(), s.label);
        EXPECT_TRUE(PanelShown()) << "the switch keeps the panel open";
    }
}

TEST_F(DevPanel, HideAllKeepsTheWindowsOffUntilATapInTheTopRightSquare) {
    BootDeveloperBuild();
    Open();
    // The cast is unchecked, so the object of this name must carry a HideAllUIButton as its
    // MyButton.
    auto& hideAll = static_cast<UI::HideAllUIButton&>(*FindButton("HideAllUIButton"));
    Click(hideAll);
    EXPECT_FALSE(ui().GameWindow().gameObject().activeSelf());
    EXPECT_FALSE(ui().VictoryWindow().gameObject().activeSelf());
    EXPECT_FALSE(ui().LosingWindow().gameObject().activeSelf());
    EXPECT_TRUE(hideAll.IsWatchingCorner());

    const float w = static_cast<float>(world.screen().width());
    const float h = static_cast<float>(world.screen().height());
    // The side of the square comes from the shorter screen dimension, so it is the same in
    // portrait and landscape. With the origin at the bottom left, the square spans x from w - box
    // to w and y from h - box to h.
    const float box = static_cast<float>(std::min(world.screen().width(), world.screen().height()) /
                                         UI::HideAllUIButton::kCornerDivisor);
    // Just outside the square on each side, the other corners, the middle.
    const engine::Vec2 misses[] = {{w - box - 1, h - 1}, {w - 1, h - box - 1}, {1, 1},
                                   {1, h - 1},           {w - 1, 1},           {w / 2, h / 2}};
    for (engine::Vec2 at : misses) {
        // A miss must also leave the watch on the corner running, or the last tap could not bring
        // the windows back.
        TapAt(at);
        EXPECT_FALSE(ui().GameWindow().gameObject().activeSelf()) << at.x << ", " << at.y;
    }
    // One pixel inside the left edge, where the first miss lay one pixel outside it.
    TapAt({w - box + 1, h - 1});
    EXPECT_TRUE(WindowsActive());
    EXPECT_FALSE(hideAll.IsWatchingCorner());
    EXPECT_FALSE(PanelShown()) << "the panel stays hidden";
}
