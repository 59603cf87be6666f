#include "game/ui/scene_ui_builder.hpp"

#include <algorithm>
#include <string>
#include <vector>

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

// The smallest text a label gets: 12 pt on a 360-dp-wide phone.
constexpr float kSmallestText = 48;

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
    const char* title;        // what the upgrade buys
    bool money;               // the money upgrade's icon is a coin, the power one's a tower
};

constexpr engine::Color kCoinRim{0.5f, 0.32f, 0.05f, 1}, kCoinFace{1, 0.84f, 0.26f, 1};

// A coin: a gold disc in a dark rim, so it shows on the lit and the dim button alike.
engine::Image& Coin(WidgetFactory& ui, Transform& parent, const std::string& name,
                    const UiRect& at) {
    engine::Image& rim = ui.Panel(parent, name, kCoinRim, at.width / 2);
    PlaceInParent(rim.gameObject(), at);
    const float inset = at.width * 0.12f;
    engine::Image& face =
        ui.Panel(rim.transform(), name + " Face", kCoinFace, at.width / 2 - inset);
    PlaceInParent(face.gameObject(), {inset, inset, at.width - 2 * inset, at.height - 2 * inset});
    rim.SetRaycastTarget(false);
    face.SetRaycastTarget(false);
    return face;
}

// An upgrade button, laid out for a place 150 high: what it buys across the top; under it its
// icon, its level ("level  N") and its price beside a coin.
UI::GameWindow::UpgradeLinks BuildUpgradeButton(WidgetFactory& ui, Transform& root,
                                                const UpgradeLook& look, const UiColours& colours) {
    MyButton& button = ui.Button(root, look.name, look.at, colours.upgradeOff, "", 40);
    Transform& face = button.transform();
    const float w = look.at.width;
    const std::string prefix = look.labelPrefix;
    const auto label = [&](const std::string& name, const std::string& text, float size,
                           const UiRect& at) -> engine::Text& {
        engine::Text& t = ui.Label(face, name, text, size);
        PlaceInParent(t.gameObject(), at);
        t.SetRaycastTarget(false);
        return t;
    };
    label(prefix + "Title", look.title, kSmallestText, {10, 4, w - 20, 56});
    const UiRect icon{22, 62, 82, 82};
    if (look.money) {
        Coin(ui, face, prefix + "Icon", icon);
        label(prefix + "IconMark", "$", 52, icon).SetColor(kCoinRim);
    } else {
        engine::Image& disc = ui.Panel(face, prefix + "Icon", {0, 0, 0, 0.22f}, icon.width / 2);
        PlaceInParent(disc.gameObject(), icon);
        disc.SetRaycastTarget(false);
        label(prefix + "IconMark", "\u265C", 58, icon);  // a rook: a tower
    }
    const float right = icon.x + icon.width + 10;
    engine::Text& level =
        label(prefix + "Level", "level  1", kSmallestText, {right + 14, 58, w - right - 24, 48});
    level.SetAlignment(engine::TextAlign::Left);
    Coin(ui, face, prefix + "PriceCoin", {right + 14, 106, 38, 38});
    engine::Text& price =
        label(prefix + "Price", "100", kSmallestText, {right + 62, 100, w - right - 82, 48});
    price.SetAlignment(engine::TextAlign::Left);
    return {
        .button = button,
        .image = button.gameObject().GetComponent<engine::Image>(),
        .level = level,
        .price = price,
    };
}

// Closed when the scene starts: transparent and taking no touches. Open, its shade takes every
// touch that misses the card, so nothing under it (the field, PLAY) is reached while the game is
// paused; the settings button is drawn over it and still closes it.
// Returns what the settings button opens and closes.
UI::SettingsExpandButton::Links BuildSettingsPanel(WidgetFactory& ui, Transform& root,
                                                   const GameWindowLayout& at,
                                                   const UiColours& colours) {
    // A node over the whole window; its group fades the shade and the card together.
    GameObject& panel = ui.Node(root, "SettingsPanel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    ui.Panel(panel.transform(), "SettingsShade", colours.windowShade, 0);
    // Opaque, so the window's title and the field do not show through it.
    engine::Color cardColour = colours.panel;
    cardColour.a = 1;
    Transform& card =
        ui.Panel(panel.transform(), "SettingsBackdrop", cardColour, 40, at.settingsPanel)
            .transform();
    engine::Text& title = ui.Label(card, "SettingsTitle", "SETTINGS", 72);
    PlaceInParent(title.gameObject(), {0, 40, at.settingsPanel.width, 120});
    title.SetRaycastTarget(false);

    // Each row's place is measured from the card's corner.
    const auto row = [&]<class T>(const char* name, const UiRect& place, engine::Color colour,
                                  const char* label) -> T& {
        T& button = ui.ShownButton<T>(card, name, place, colour, label, 56);
        PlaceInParent(button.gameObject(), place);
        return button;
    };
    // A switch's row: its name on the left, "ON" or "OFF" on the right.
    const auto stateLabel = [&](MyButton& button, const UiRect& place) -> engine::Text& {
        Transform& face = button.transform();
        for (Transform* child : face.children())
            PlaceInParent(child->gameObject(), {30, 0, place.width - 230, place.height});
        engine::Text& state = ui.Label(face, button.gameObject().name() + " State", "ON", 56);
        PlaceInParent(state.gameObject(), {place.width - 200, 0, 170, place.height});
        state.SetRaycastTarget(false);
        return state;
    };
    auto& vibro = row.operator()<UI::VibroButton>("VibrationButton", at.vibrationButton,
                                                  colours.upgradeOn, "VIBRATION");
    vibro.Link({.targetImage = vibro.gameObject().GetComponent<engine::Image>(),
                .onImage = FlatSprite(colours.upgradeOn),
                .offImage = FlatSprite(colours.upgradeOff),
                .stateText = stateLabel(vibro, at.vibrationButton)});
    const auto addSwitch = [&](const char* name, const UiRect& place, const char* label,
                               bool (*isOn)(), void (*setOn)(bool)) {
        auto& button = row.operator()<UI::SwitchButton>(name, place, colours.upgradeOn, label);
        button.Link({.targetImage = button.gameObject().GetComponent<engine::Image>(),
                     .onImage = FlatSprite(colours.upgradeOn),
                     .offImage = FlatSprite(colours.upgradeOff),
                     .isOn = isOn,
                     .setOn = setOn,
                     .stateText = stateLabel(button, place)});
    };
    addSwitch("SoundButton", at.soundButton, "SOUND", &SoundSettings::SoundEnabled,
              &SoundSettings::SetSoundEnabled);
    addSwitch("MusicButton", at.musicButton, "MUSIC", &SoundSettings::MusicEnabled,
              &SoundSettings::SetMusicEnabled);
    addSwitch("ReduceMotionButton", at.reduceMotionButton, "REDUCE MOTION",
              &MotionSettings::ReduceMotionEnabled, &MotionSettings::SetReduceMotionEnabled);
    auto& hide = row.operator()<UI::HideSettingsButton>("HideSettingsButton", at.hideSettingsButton,
                                                        colours.primaryButton, "CLOSE");
    return {.childCanvas = group, .settingsButton = hide};
}

// Taps go through it: it is a word to the player, not something to press.
void BuildSavedProgressNotice(WidgetFactory& ui, Transform& root, const UiRect& at,
                              const UiColours& colours) {
    engine::Image& panel = ui.Panel(root, "SavedProgressNotice", colours.panel, 40, at);
    panel.SetRaycastTarget(false);
    panel.gameObject().AddComponent<UI::SavedProgressNotice>();
    for (auto [line, bottom] : {std::pair{UI::SavedProgressNotice::kFirstLine, 0.5f},
                                std::pair{UI::SavedProgressNotice::kSecondLine, 0.0f}}) {
        ui.BandLabel(panel.transform(), "SavedProgressNoticeText", line, kSmallestText, bottom,
                     bottom + 0.5f)
            .SetRaycastTarget(false);
    }
}

UI::GameWindow& BuildGameWindow(engine::World& world, WidgetFactory& ui, const GameWindowLayout& at,
                                const UiColours& colours) {
    auto& w = MakeWindow<UI::GameWindow>(world, "GameWindow", at.times, 0);
    // The window's buttons and counters stay clear of notches and home bars.
    w.gameObject().GetComponent<engine::Canvas>()->SetFitsSafeArea(true);
    Transform& root = w.transform();

    MyButton& restart =
        ui.Button(root, "RestartButton", at.restartButton, colours.secondaryButton, "↻", 72);

    engine::Image& pill = ui.Panel(root, "Balance", colours.panel, 60, at.balance);
    // A coin before the number, so the pill reads as money, like the prices and the rewards.
    const float coin = at.balance.height * 0.56f, rim = (at.balance.height - coin) / 2;
    Coin(ui, pill.transform(), "BalanceCoin", {rim * 1.4f, rim, coin, coin});
    const float textLeft = rim * 1.4f + coin;
    engine::Text& balance = ui.Label(pill.transform(), "BalanceText", "0", 64);
    PlaceInParent(balance.gameObject(),
                  {textLeft, 0, at.balance.width - textLeft - rim, at.balance.height});
    PinToTopCorner(restart.gameObject(), at.restartButton);
    PinToTopCorner(pill.gameObject(), at.balance);

    engine::Text& title = ui.Label(root, "LevelTitle", "LEVEL 1", 110, at.levelTitle);

    engine::Image& badge = ui.Panel(root, "EnemyCounter", colours.badge, 50, at.enemyCounter);
    badge.transform().SetLocalScale(0.0f);
    engine::Text& counter = ui.Label(badge.transform(), "EnemyCounterText", "LEFT: 0", 52);

    engine::Image& back = ui.Panel(root, "ProgressBar", colours.progressBack, 18, at.progressBar);
    engine::Image& fill = ui.Panel(back.transform(), "ProgressFill", colours.progressFill, 18);
    fill.SetFillAmount(0);

    UI::GameWindow::UpgradeLinks power = BuildUpgradeButton(
        ui, root,
        {"UpgradeTowerPowerButton", at.upgradeTowerPowerButton, "Power", "TOWER POWER", false},
        colours);
    UI::GameWindow::UpgradeLinks money = BuildUpgradeButton(
        ui, root, {"UpgradeMoneyButton", at.upgradeMoneyButton, "Money", "MONEY PER KILL", true},
        colours);

    MyButton& play =
        ui.Button(root, "PlayButton", at.playButton, colours.primaryButton, "PLAY", 96);
    if (world.prefs().store().StartedFresh())
        BuildSavedProgressNotice(ui, root, at.savedProgressNotice, colours);
    // Last, so the open panel is drawn over the window's other parts, and its button over the
    // panel's shade.
    const UI::SettingsExpandButton::Links panel = BuildSettingsPanel(ui, root, at, colours);
    auto& settings = ui.Button<UI::SettingsExpandButton>(root, "SettingsButton", at.settingsButton,
                                                         colours.secondaryButton, "≡", 72);
    PinToTopCorner(settings.gameObject(), at.settingsButton);
    settings.Link(panel);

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
    const UiRect& card;
    const char* titleName;
    const char* title;
    float titleSize;
    const UiRect& titleAt;
    const char* buttonName;
    const char* label;
    const UiRect& buttonAt;
};

struct ResultParts {
    Transform& card;
    engine::Ref<engine::Text> title;
    engine::Ref<MyButton> button;
};

// `place` on the reference screen, measured from the card's corner instead.
UiRect OnCard(const UiRect& place, const UiRect& card) {
    return {place.x - card.x, place.y - card.y, place.width, place.height};
}

// The victory and losing windows look alike: a shade over the scene and an opaque card with a
// title and one button. The parts are placed on the card, so they stay on it on any screen.
ResultParts BuildResultParts(WidgetFactory& ui, Transform& root, const ResultLook& look,
                             const UiColours& colours) {
    ui.Panel(root, "Shade", colours.windowShade, 0);
    engine::Color cardColour = colours.panel;
    cardColour.a = 1;
    Transform& card = ui.Panel(root, "Card", cardColour, 48, look.card).transform();
    engine::Text& title = ui.Label(card, look.titleName, look.title, look.titleSize);
    PlaceInParent(title.gameObject(), OnCard(look.titleAt, look.card));
    MyButton& button =
        ui.Button(card, look.buttonName, look.buttonAt, colours.primaryButton, look.label, 80);
    PlaceInParent(button.gameObject(), OnCard(look.buttonAt, look.card));
    return {.card = card, .title = title, .button = button};
}

UI::VictoryWindow& BuildVictoryWindow(engine::World& world, WidgetFactory& ui,
                                      const VictoryWindowLayout& at, const UiColours& colours) {
    auto& w = MakeWindow<UI::VictoryWindow>(world, "VictoryWindow", at.times, 1);
    ResultParts parts =
        BuildResultParts(ui, w.transform(),
                         {at.resultCard, "CompletedLevelText", "LEVEL 1 COMPLETED", 90,
                          at.victoryTitle, "ContinueButton", "CONTINUE", at.continueButton},
                         colours);
    GameObject& earned = ui.Node(parts.card, "Earned");
    PlaceInParent(earned, OnCard(at.victoryEarned, at.resultCard));
    const float side = at.victoryEarned.height * 0.7f;
    Coin(ui, earned.transform(), "EarnedCoin",
         {0, (at.victoryEarned.height - side) / 2, side, side});
    engine::Text& sum = ui.Label(earned.transform(), "EarnedText", "+0", 110);
    PlaceInParent(sum.gameObject(),
                  {side + 30, 0, at.victoryEarned.width - side - 30, at.victoryEarned.height});
    sum.SetAlignment(engine::TextAlign::Left);
    sum.SetColor(kCoinFace);
    w.Link({.title = parts.title, .button = parts.button, .earnedText = sum});
    return w;
}

UI::LosingWindow& BuildLosingWindow(engine::World& world, WidgetFactory& ui,
                                    const LosingWindowLayout& at, const UiColours& colours,
                                    int towerCount) {
    auto& w = MakeWindow<UI::LosingWindow>(world, "LosingWindow", at.times, 1);
    ResultParts parts =
        BuildResultParts(ui, w.transform(),
                         {at.resultCard, "FadedText", "TOWER DOWN!", 96, at.losingTitle,
                          "RestartButton", "TRY AGAIN", at.losingRestartButton},
                         colours);
    GameObject& row = ui.Node(parts.card, "Towers");
    PlaceInParent(row, OnCard(at.losingTowers, at.resultCard));
    std::vector<engine::Ref<engine::Text>> icons;
    const float slot = at.losingTowers.width / static_cast<float>(std::max(towerCount, 1));
    for (int i = 0; i < towerCount; ++i) {
        engine::Text& icon = ui.Label(row.transform(), "Tower " + std::to_string(i + 1), "\u265C",
                                      std::min(slot, at.losingTowers.height) * 0.8f);
        PlaceInParent(icon.gameObject(),
                      {slot * static_cast<float>(i), 0, slot, at.losingTowers.height});
        icons.emplace_back(icon);
    }
    engine::Text& fallen = ui.Label(parts.card, "FallenText", "", 56);
    PlaceInParent(fallen.gameObject(), OnCard(at.losingFallenText, at.resultCard));
    engine::Color standing = colours.text;
    standing.a = 0.45f;
    w.Link({.title = parts.title,
            .button = parts.button,
            .fallenText = fallen,
            .towerIcons = icons,
            .standingColour = standing,
            .fallenColour = colours.badge});
    return w;
}

}  // namespace

SceneUI& BuildSceneUI(engine::World& world, const UiContent& content, int towerCount) {
    WidgetFactory ui(world, content.colours);
    UI::GameWindow& game = BuildGameWindow(world, ui, content.gameWindow, content.colours);
    UI::VictoryWindow& victory =
        BuildVictoryWindow(world, ui, content.victoryWindow, content.colours);
    UI::LosingWindow& losing =
        BuildLosingWindow(world, ui, content.losingWindow, content.colours, towerCount);

    auto& sceneUI = world.CreateObject("SceneUI").AddComponent<SceneUI>();
    sceneUI.Link({.gameWindow = game, .victoryWindow = victory, .losingWindow = losing});
    return sceneUI;
}

}  // namespace game
