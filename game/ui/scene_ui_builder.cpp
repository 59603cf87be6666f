#include "game/ui/scene_ui_builder.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/flow/scene_ui.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/ui_builder.hpp"
#include "game/ui/victory_window.hpp"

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

UI::GameWindow& BuildGameWindow(engine::World& world, UiBuilder& ui, const GameWindowLayout& at,
                                const UiColours& colours) {
    auto& w = MakeWindow<UI::GameWindow>(world, "GameWindow", at.times, 0);
    Transform& root = w.transform();

    MyButton& settings =
        ui.Button(root, "SettingsButton", at.settingsButton, colours.secondaryButton, "≡", 72);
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

    MyButton& power = ui.Button(root, "UpgradeTowerPowerButton", at.upgradeTowerPowerButton,
                                colours.upgradeOff, "", 48);
    MyButton& money =
        ui.Button(root, "UpgradeMoneyButton", at.upgradeMoneyButton, colours.upgradeOff, "", 48);
    engine::Text& powerLevel =
        ui.BandLabel(power.transform(), "PowerLevel", "POWER  LV 1", 46, 0.5f, 1.0f);
    engine::Text& powerPrice = ui.BandLabel(power.transform(), "PowerPrice", "100", 42, 0, 0.5f);
    engine::Text& moneyLevel =
        ui.BandLabel(money.transform(), "MoneyLevel", "INCOME  LV 1", 46, 0.5f, 1.0f);
    engine::Text& moneyPrice = ui.BandLabel(money.transform(), "MoneyPrice", "100", 42, 0, 0.5f);

    MyButton& play =
        ui.Button(root, "PlayButton", at.playButton, colours.primaryButton, "PLAY", 96);

    w.Link({
        .currentLevelText = title,
        .currentLevelTransform = title.transform(),
        .hideLevelTextInterval = at.hideLevelTextInterval,
        .progressImage = fill,
        .restartButton = restart,
        .playButton = play,
        .upgradeTowerPowerButton = power,
        .upgradeMoneyButton = money,
        .settingsButton = settings,
        .enemyCounterUI = counter,
        .balanceText = balance,
        .towersPowerPriceUpgrade = powerPrice,
        .towersPowerLevelUpgrade = powerLevel,
        .moneyPriceUpgrade = moneyPrice,
        .moneyLevelUpgrade = moneyLevel,
        .powerUpgradeImage = power.gameObject().GetComponent<engine::Image>(),
        .moneyUpgradeImage = money.gameObject().GetComponent<engine::Image>(),
        .upgradeImageOn = FlatSprite(colours.upgradeOn),
        .upgradeImageOff = FlatSprite(colours.upgradeOff),
        .enemyCounterImage = badge,
    });
    return w;
}

UI::VictoryWindow& BuildVictoryWindow(engine::World& world, UiBuilder& ui,
                                      const VictoryWindowLayout& at, const UiColours& colours) {
    auto& w = MakeWindow<UI::VictoryWindow>(world, "VictoryWindow", at.times, 1);
    Transform& root = w.transform();
    ui.Panel(root, "Shade", colours.windowShade, 0);
    engine::Text& title =
        ui.Label(root, "CompletedLevelText", "LEVEL 1 COMPLETED", 90, at.victoryTitle);
    MyButton& next =
        ui.Button(root, "ContinueButton", at.continueButton, colours.primaryButton, "CONTINUE", 80);
    w.Link({.continueButton = next, .completedLevelNumberText = title});
    return w;
}

UI::LosingWindow& BuildLosingWindow(engine::World& world, UiBuilder& ui,
                                    const LosingWindowLayout& at, const UiColours& colours) {
    auto& w = MakeWindow<UI::LosingWindow>(world, "LosingWindow", at.times, 1);
    Transform& root = w.transform();
    ui.Panel(root, "Shade", colours.windowShade, 0);
    engine::Text& title = ui.Label(root, "FadedText", "TOWER DOWN!", 96, at.losingTitle);
    MyButton& restart = ui.Button(root, "RestartButton", at.losingRestartButton,
                                  colours.primaryButton, "TRY AGAIN", 80);
    w.Link({.restartButton = restart, .fadedText = title});
    return w;
}

}  // namespace

SceneUI& BuildSceneUI(engine::World& world, const UiContent& content) {
    UiBuilder ui(world, content.colours);
    UI::GameWindow& game = BuildGameWindow(world, ui, content.gameWindow, content.colours);
    UI::VictoryWindow& victory =
        BuildVictoryWindow(world, ui, content.victoryWindow, content.colours);
    UI::LosingWindow& losing = BuildLosingWindow(world, ui, content.losingWindow, content.colours);

    auto& sceneUI = world.CreateObject("SceneUI").AddComponent<SceneUI>();
    sceneUI.Link({.gameWindow = game, .victoryWindow = victory, .losingWindow = losing});
    return sceneUI;
}

}  // namespace game
