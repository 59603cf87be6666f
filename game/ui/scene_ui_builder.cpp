#include "game/ui/scene_ui_builder.hpp"

#include "engine/storage/prefs_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/sound/sound_settings.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/motion_settings.hpp"
#include "game/ui/saved_progress_notice.hpp"
#include "game/ui/scene_ui.hpp"
#include "game/ui/settings_expand_button.hpp"
#include "game/ui/switch_button.hpp"
#include "game/ui/vibro_button.hpp"
#include "game/ui/victory_window.hpp"
#include "game/ui/widget_factory.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

template <class Window>
Window& MakeWindow(engine::World& world, const char* name, const FadeTimes& times, int sortOrder) {
    GameObject& go = world.CreateObject(name);
    // Authored hidden, so nothing flashes on screen before the first window is shown.
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.SetSortOrder(sortOrder);
    canvas.SetEnabled(false);
    auto& group = go.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    auto& window = go.AddComponent<Window>();
    window.SetTimes(times);
    return window;
}

struct UpgradeLook {
    const char* name;
    const UiRect& at;
    const char* labelPrefix;  // of the label objects' names
    const char* title;
};

// An upgrade button with its level label over its price label.
UI::GameWindow::UpgradeLinks BuildUpgradeButton(WidgetFactory& ui, Transform& root,
                                                const UpgradeLook& look, const UiColours& colours) {
    MyButton& button = ui.Button(root, look.name, look.at, colours.upgradeOff, "", 48);
    Transform& face = button.transform();
    std::string prefix = look.labelPrefix;
    return {
        .button = button,
        .image = button.gameObject().GetComponent<engine::Image>(),
        .level = ui.BandLabel(face, prefix + "Level", std::string(look.title) + "  LV 1", 46, 0.5f,
                              1.0f),
        .price = ui.BandLabel(face, prefix + "Price", "100", 42, 0, 0.5f),
    };
}

// Closed when the scene starts: transparent and taking no touches.
void BuildSettingsPanel(WidgetFactory& ui, Transform& root, UI::SettingsExpandButton& settings,
                        const GameWindowLayout& at, const UiColours& colours) {
    // A node over the whole window, so the backdrop and the buttons take their own places on the
    // screen; its group fades them together.
    GameObject& panel = ui.Node(root, "SettingsPanel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    ui.Panel(panel.transform(), "SettingsBackdrop", colours.panel, 40, at.settingsPanel);
    auto& vibro =
        ui.ShownButton<UI::VibroButton>(panel.transform(), "VibrationButton", at.vibrationButton,
                                        colours.upgradeOn, "VIBRATION", 56);
    vibro.Link({.targetImage = vibro.gameObject().GetComponent<engine::Image>(),
                .onImage = FlatSprite(colours.upgradeOn),
                .offImage = FlatSprite(colours.upgradeOff)});
    const auto addSwitch = [&](const char* name, const UiRect& place, const char* label,
                               bool (*isOn)(), void (*setOn)(bool), float fontSize = 56) {
        auto& button = ui.ShownButton<UI::SwitchButton>(panel.transform(), name, place,
                                                        colours.upgradeOn, label, fontSize);
        button.Link({.targetImage = button.gameObject().GetComponent<engine::Image>(),
                     .onImage = FlatSprite(colours.upgradeOn),
                     .offImage = FlatSprite(colours.upgradeOff),
                     .isOn = isOn,
                     .setOn = setOn});
    };
    addSwitch("SoundButton", at.soundButton, "SOUND", &SoundSettings::SoundEnabled,
              &SoundSettings::SetSoundEnabled);
    addSwitch("MusicButton", at.musicButton, "MUSIC", &SoundSettings::MusicEnabled,
              &SoundSettings::SetMusicEnabled);
    addSwitch("ReduceMotionButton", at.reduceMotionButton, "REDUCE MOTION",
              &MotionSettings::ReduceMotionEnabled, &MotionSettings::SetReduceMotionEnabled, 46);
    auto& hide = ui.ShownButton<UI::HideSettingsButton>(panel.transform(), "HideSettingsButton",
                                                        at.hideSettingsButton,
                                                        colours.primaryButton, "CLOSE", 56);
    settings.Link({.childCanvas = group, .settingsButton = hide});
}

// Taps go through it: it is a word to the player, not something to press.
void BuildSavedProgressNotice(WidgetFactory& ui, Transform& root, const UiRect& at,
                              const UiColours& colours) {
    engine::Image& panel = ui.Panel(root, "SavedProgressNotice", colours.panel, 40, at);
    panel.SetRaycastTarget(false);
    panel.gameObject().AddComponent<UI::SavedProgressNotice>();
    for (auto [line, bottom] : {std::pair{UI::SavedProgressNotice::kFirstLine, 0.5f},
                                std::pair{UI::SavedProgressNotice::kSecondLine, 0.0f}}) {
        ui.BandLabel(panel.transform(), "SavedProgressNoticeText", line, 44, bottom, bottom + 0.5f)
            .SetRaycastTarget(false);
    }
}

UI::GameWindow& BuildGameWindow(engine::World& world, WidgetFactory& ui, const GameWindowLayout& at,
                                const UiColours& colours) {
    auto& w = MakeWindow<UI::GameWindow>(world, "GameWindow", at.times, 0);
    Transform& root = w.transform();

    auto& settings = ui.Button<UI::SettingsExpandButton>(root, "SettingsButton", at.settingsButton,
                                                         colours.secondaryButton, "≡", 72);
    MyButton& restart =
        ui.Button(root, "RestartButton", at.restartButton, colours.secondaryButton, "↻", 72);

    engine::Image& pill = ui.Panel(root, "Balance", colours.panel, 60, at.balance);
    engine::Text& balance = ui.Label(pill.transform(), "BalanceText", "0", 64);

    engine::Text& title = ui.Label(root, "LevelTitle", "LEVEL 1", 110, at.levelTitle);

    engine::Image& badge = ui.Panel(root, "EnemyCounter", colours.badge, 50, at.enemyCounter);
    badge.transform().SetLocalScale(0.0f);
    engine::Text& counter = ui.Label(badge.transform(), "EnemyCounterText", "LEFT: 0", 52);

    engine::Image& back = ui.Panel(root, "ProgressBar", colours.progressBack, 18, at.progressBar);
    engine::Image& fill = ui.Panel(back.transform(), "ProgressFill", colours.progressFill, 18);
    fill.SetFillAmount(0);

    UI::GameWindow::UpgradeLinks power = BuildUpgradeButton(
        ui, root, {"UpgradeTowerPowerButton", at.upgradeTowerPowerButton, "Power", "POWER"},
        colours);
    UI::GameWindow::UpgradeLinks money = BuildUpgradeButton(
        ui, root, {"UpgradeMoneyButton", at.upgradeMoneyButton, "Money", "INCOME"}, colours);

    MyButton& play =
        ui.Button(root, "PlayButton", at.playButton, colours.primaryButton, "PLAY", 96);
    if (world.prefs().store().StartedFresh())
        BuildSavedProgressNotice(ui, root, at.savedProgressNotice, colours);
    // Last, so the open panel is drawn over the window's other parts.
    BuildSettingsPanel(ui, root, settings, at, colours);

    w.Link({
        .currentLevelText = title,
        .currentLevelTransform = title.transform(),
        .hideLevelTextInterval = at.hideLevelTextInterval,
        .progressImage = fill,
        .restartButton = restart,
        .playButton = play,
        .settingsButton = settings,
        .enemyCounterUI = counter,
        .balanceText = balance,
        .towersPowerUpgrade = power,
        .moneyUpgrade = money,
        .upgradeImageOn = FlatSprite(colours.upgradeOn),
        .upgradeImageOff = FlatSprite(colours.upgradeOff),
        .enemyCounterImage = badge,
    });
    return w;
}

struct ResultLook {
    const char* titleName;
    const char* title;
    float titleSize;
    const UiRect& titleAt;
    const char* buttonName;
    const char* label;
    const UiRect& buttonAt;
};

// The victory and losing windows look alike: a shade over the scene, a title and one button.
UI::ResultWindowLinks BuildResultParts(WidgetFactory& ui, Transform& root, const ResultLook& look,
                                       const UiColours& colours) {
    ui.Panel(root, "Shade", colours.windowShade, 0);
    engine::Text& title = ui.Label(root, look.titleName, look.title, look.titleSize, look.titleAt);
    MyButton& button =
        ui.Button(root, look.buttonName, look.buttonAt, colours.primaryButton, look.label, 80);
    return {.title = title, .button = button};
}

UI::VictoryWindow& BuildVictoryWindow(engine::World& world, WidgetFactory& ui,
                                      const VictoryWindowLayout& at, const UiColours& colours) {
    auto& w = MakeWindow<UI::VictoryWindow>(world, "VictoryWindow", at.times, 1);
    w.Link(BuildResultParts(ui, w.transform(),
                            {"CompletedLevelText", "LEVEL 1 COMPLETED", 90, at.victoryTitle,
                             "ContinueButton", "CONTINUE", at.continueButton},
                            colours));
    return w;
}

UI::LosingWindow& BuildLosingWindow(engine::World& world, WidgetFactory& ui,
                                    const LosingWindowLayout& at, const UiColours& colours) {
    auto& w = MakeWindow<UI::LosingWindow>(world, "LosingWindow", at.times, 1);
    w.Link(BuildResultParts(ui, w.transform(),
                            {"FadedText", "TOWER DOWN!", 96, at.losingTitle, "RestartButton",
                             "TRY AGAIN", at.losingRestartButton},
                            colours));
    return w;
}

}  // namespace

SceneUI& BuildSceneUI(engine::World& world, const UiContent& content) {
    WidgetFactory ui(world, content.colours);
    UI::GameWindow& game = BuildGameWindow(world, ui, content.gameWindow, content.colours);
    UI::VictoryWindow& victory =
        BuildVictoryWindow(world, ui, content.victoryWindow, content.colours);
    UI::LosingWindow& losing = BuildLosingWindow(world, ui, content.losingWindow, content.colours);

    auto& sceneUI = world.CreateObject("SceneUI").AddComponent<SceneUI>();
    sceneUI.Link({.gameWindow = game, .victoryWindow = victory, .losingWindow = losing});
    return sceneUI;
}

}  // namespace game
