/*
 * Adds the developer button to the game window and, when the panel is part of the build, the
 * frame-rate counter on a canvas of its own. The panel is not built here at once: the button gets
 * a template whose callback builds it later from copied places and colours. Inside the panel each
 * option is a node whose controls are made first and then linked to the component that drives
 * them.
 */
#include "game/dev/dev_builder.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/dev/dev_panel_button.hpp"
#include "game/dev/fps_counter.hpp"
#include "game/dev/fps_counter_dev_option.hpp"
#include "game/dev/fps_counter_view.hpp"
#include "game/dev/hide_all_ui_button.hpp"
#include "game/dev/level_drop_down_list.hpp"
#include "game/dev/load_level_dev_option.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/widget_factory.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

// Over the windows and their popups, under an open drop-down list.
constexpr int kCounterSortOrder = 20;
// Used by the controls inside the panel; the DEV button and the counter label pass their own 48,
// so a change here leaves them as they are.
constexpr float kFontSize = 48;

// The panel: a node over the whole window, so each control takes its own place on the screen,
// with a backdrop that keeps taps from the board below.
void BuildPanel(GameObject& root, const DevContent& at, const UiColours& colours) {
    WidgetFactory ui(root.world(), colours);
    Transform& panel = root.transform();
    // The backdrop is made before the controls, so they come after it among the panel's children
    // and are not covered by it.
    ui.Panel(panel, "DevPanelBackdrop", colours.panel, 40, at.devPanel);

    GameObject& levels = ui.Node(panel, "LoadLevelDevOption");
    engine::Dropdown& list = ui.Dropdown(levels.transform(), "LevelList", at.devLevelList,
                                         colours.secondaryButton, kFontSize);
    auto& load = ui.ShownButton(levels.transform(), "LoadLevelButton", at.devLevelLoad,
                                colours.primaryButton, "LOAD", kFontSize);
    // This option and the chooser below each have their own list and load button, and share no
    // controls.
    levels.AddComponent<LoadLevelDevOption>().Link(
        {.dropDown = list, .confirmationButton = load, .needToHideDevPanel = true});

    GameObject& chooser = ui.Node(panel, "LevelDropDownList");
    engine::Dropdown& chooserList = ui.Dropdown(
        chooser.transform(), "ChooserList", at.devChooserList, colours.secondaryButton, kFontSize);
    auto& chooserLoad = ui.ShownButton<DevLoadLevelButton>(
        chooser.transform(), "DevLoadLevelButton", at.devChooserLoad, colours.primaryButton,
        "LOAD, SAVE NEXT", kFontSize);
    chooser.AddComponent<LevelDropDownList>().Link(
        {.devLoadLevelButton = chooserLoad, .levelDropdownList = chooserList});

    GameObject& fps = ui.Node(panel, "FpsCounterDevOption");
    auto& fpsSwitch = ui.ShownButton(fps.transform(), "FpsSwitch", at.devFpsSwitch,
                                     colours.secondaryButton, "", kFontSize);
    // The switch is made with an empty caption so that it still has a Text child for this lookup
    // to find; the option component sets the words.
    fps.AddComponent<FpsCounterDevOption>().Link(
        {.switchButton = fpsSwitch,
         .toggleText = fpsSwitch.gameObject().GetComponentInChildren<engine::Text>()});

    ui.ShownButton<UI::HideAllUIButton>(panel, "HideAllUIButton", at.devHideAll,
                                        colours.secondaryButton, "HIDE ALL UI", kFontSize);
    auto& close = ui.ShownButton(panel, "DevCloseButton", at.devClose, colours.primaryButton,
                                 "CLOSE", kFontSize);
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<DevPanelWindow>().Link({.closeButton = close});
}

void BuildFpsCounter(engine::World& world, const DevContent& at, const UiColours& colours) {
    GameObject& holder = world.CreateObject("FpsCounter");
    auto& canvas = holder.AddComponent<engine::Canvas>();
    canvas.SetSortOrder(kCounterSortOrder);
    canvas.SetFitsSafeArea(true);  // its corner clear of a phone's rounded corners
    WidgetFactory ui(world, colours);
    engine::Text& label = ui.Label(holder.transform(), "FpsCounterText", "FPS", 48, at.fpsCounter);
    // Taps on the counter go through to whatever lies beneath it.
    label.SetRaycastTarget(false);
    label.gameObject().AddComponent<FpsCounterView>().Link({.label = label});
    // FpsCounter sits on the holder and is linked to the label's object, not the holder, so
    // switching that object off would leave the component itself active.
    holder.AddComponent<FpsCounter>().Link({.fpsCounter = label.gameObject()});
}

}  // namespace

// The button is created in every build, and isEnable tells it whether the panel exists; the
// counter is left out altogether without the panel. The game window must already exist, and its
// settings panel must too if the button is to be placed under it.
void BuildDevPanel(engine::World& world, const DevContent& content, const DevInputs& inputs) {
    WidgetFactory ui(world, inputs.colours);
    auto& button = ui.ShownButton<DevPanelButton>(inputs.gameWindow.transform(), "DevPanelButton",
                                                  content.devButton, inputs.colours.secondaryButton,
                                                  "DEV", 48);
    PinToTopCorner(button.gameObject(), content.devButton);
    // Under the settings panel like the window's other buttons: its shade covers the button and
    // takes the taps on it while the game is paused.
    Transform& window = inputs.gameWindow.transform();
    // Without a SettingsPanel child the button keeps the position it was created in.
    if (const Transform* panel = window.Find("SettingsPanel"))
        button.transform().SetSiblingIndex(panel->GetSiblingIndex());
    // The template can run long after this function has returned, and inputs holds only a
    // reference to the colours. The callback therefore captures this copy, and a copy of content,
    // by value.
    const UiColours colours = inputs.colours;
    button.Link({.devPanelWindowPrefab = {"DevPanelWindow",
                                          [content, colours](GameObject& root) {
                                              BuildPanel(root, content, colours);
                                          }},
                 .isEnable = inputs.devPanel});
    if (inputs.devPanel)
        BuildFpsCounter(world, content, inputs.colours);
}

}  // namespace game
