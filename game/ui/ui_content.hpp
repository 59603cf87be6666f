#pragma once
// The ui section of the layout file: each window's times and places, and the colours the
// windows are drawn with. Every entry is a member with no default that Load reads under its own
// name, so a builder can only use entries that were read and checked, and the build refuses a
// member that Load leaves out (missing designated initializers are errors under -Wextra).
#include "engine/core/math.hpp"
#include "game/content/content_file.hpp"
#include "game/ui/fade_times.hpp"

namespace game {

// A place on the 1080×1920 portrait reference screen, top-left origin, in reference pixels.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// A place as the content files write it: {"x", "y", "width", "height"}.
UiRect ReadRect(const ContentNode& place);

struct UiColours {
    engine::Color text, primaryButton, secondaryButton, upgradeOn, upgradeOff, panel, progressBack,
        progressFill, windowShade, badge;

    static UiColours Load(const ContentNode& colours);
};

struct GameWindowLayout {
    FadeTimes times;
    float hideLevelTextInterval;
    UiRect settingsButton, restartButton, balance, levelTitle, enemyCounter, progressBar,
        upgradeTowerPowerButton, upgradeMoneyButton, playButton;
    // Shown over the board only when saved progress was lost.
    UiRect savedProgressNotice;
    // The settings panel's card on the screen, and its rows from the card's top-left corner:
    // the switches, the reduce-motion switch's row (kept free for it) and the close button.
    UiRect settingsPanel, vibrationButton, soundButton, musicButton, reduceMotionButton,
        hideSettingsButton;

    static GameWindowLayout Load(const ContentNode& window, const ContentNode& places);
};

// Where the window's top band (its buttons, balance, title, enemy counter and progress bar) ends,
// in reference units from the top edge: the world's action is kept below it.
float TopBandBottom(const GameWindowLayout& layout);

struct VictoryWindowLayout {
    FadeTimes times;
    // The card the window's parts stand on; they keep their places on the screen's reference.
    UiRect resultCard;
    UiRect victoryTitle, continueButton;
    // The money the level earned, beside a coin.
    UiRect victoryEarned;

    static VictoryWindowLayout Load(const ContentNode& window, const ContentNode& places);
};

struct LosingWindowLayout {
    FadeTimes times;
    UiRect resultCard;  // as the victory window's
    UiRect losingTitle, losingRestartButton;
    // A row of tower icons, the fallen one marked, and the words naming it.
    UiRect losingTowers, losingFallenText;

    static LosingWindowLayout Load(const ContentNode& window, const ContentNode& places);
};

struct UiContent {
    GameWindowLayout gameWindow;
    VictoryWindowLayout victoryWindow;
    LosingWindowLayout losingWindow;
    UiColours colours;

    // `layout` is the root of the layout file.
    static UiContent Load(const ContentNode& layout);
};

}  // namespace game
