/*
 * Turns the parsed layout file into plain structs of times, rectangles and colours.
 * UiContent::Load splits the root into its windows, places and colors sections and hands each
 * window its own node plus the places node that all the windows share. Nothing is kept between
 * calls and no coordinates are converted, so the numbers reach the builders as the file gives
 * them.
 */
#include "game/ui/ui_content.hpp"

#include <algorithm>

namespace game {
// The values fill UiRect by position, so their order must stay that of its members. Only the sizes
// go through the non-negative reader; x and y may be below zero, for a place that starts off the
// edge.
UiRect ReadRect(const ContentNode& p) {
    return {p["x"].Float(), p["y"].Float(), p["width"].NonNegativeFloat(),
            p["height"].NonNegativeFloat()};
}

namespace {

// Filled by position too: two durations swapped here would still compile and only show as wrong
// timing.
FadeTimes ReadTimes(const ContentNode& n) {
    return {n["showDelay"].NonNegativeFloat(), n["fadeInDuration"].NonNegativeFloat(),
            n["fadeOutDuration"].NonNegativeFloat()};
}

}  // namespace

// Designated initializers must follow the order in which the members are declared, so a new colour
// goes at the same point in both lists.
UiColours UiColours::Load(const ContentNode& c) {
    return {
        .text = c["text"].Color(),
        .primaryButton = c["primaryButton"].Color(),
        .secondaryButton = c["secondaryButton"].Color(),
        .upgradeOn = c["upgradeOn"].Color(),
        .upgradeOff = c["upgradeOff"].Color(),
        .panel = c["panel"].Color(),
        .progressBack = c["progressBack"].Color(),
        .progressFill = c["progressFill"].Color(),
        .windowShade = c["windowShade"].Color(),
        .badge = c["badge"].Color(),
    };
}

// Times come from the window's own node, rectangles from the shared places. The settings panel's
// rows are read without adding the card's corner: with a card at y 500, a row at y 100 stays 100
// here and has to be placed under the card.
GameWindowLayout GameWindowLayout::Load(const ContentNode& window, const ContentNode& places) {
    return {
        .times = ReadTimes(window),
        .hideLevelTextInterval = window["hideLevelTextInterval"].NonNegativeFloat(),
        .settingsButton = ReadRect(places["settingsButton"]),
        .restartButton = ReadRect(places["restartButton"]),
        .balance = ReadRect(places["balance"]),
        .levelTitle = ReadRect(places["levelTitle"]),
        .enemyCounter = ReadRect(places["enemyCounter"]),
        .progressBar = ReadRect(places["progressBar"]),
        .upgradeTowerPowerButton = ReadRect(places["upgradeTowerPowerButton"]),
        .upgradeMoneyButton = ReadRect(places["upgradeMoneyButton"]),
        .playButton = ReadRect(places["playButton"]),
        .savedProgressNotice = ReadRect(places["savedProgressNotice"]),
        .settingsPanel = ReadRect(places["settingsPanel"]),
        .vibrationButton = ReadRect(places["vibrationButton"]),
        .soundButton = ReadRect(places["soundButton"]),
        .musicButton = ReadRect(places["musicButton"]),
        .reduceMotionButton = ReadRect(places["reduceMotionButton"]),
        .hideSettingsButton = ReadRect(places["hideSettingsButton"]),
    };
}

// The losing window reads the same resultCard entry, so moving it in the file moves both cards.
VictoryWindowLayout VictoryWindowLayout::Load(const ContentNode& window,
                                              const ContentNode& places) {
    return {
        .times = ReadTimes(window),
        .resultCard = ReadRect(places["resultCard"]),
        .victoryTitle = ReadRect(places["victoryTitle"]),
        .continueButton = ReadRect(places["continueButton"]),
        .victoryEarned = ReadRect(places["victoryEarned"]),
    };
}

LosingWindowLayout LosingWindowLayout::Load(const ContentNode& window, const ContentNode& places) {
    return {
        .times = ReadTimes(window),
        .resultCard = ReadRect(places["resultCard"]),
        .losingTitle = ReadRect(places["losingTitle"]),
        .losingRestartButton = ReadRect(places["losingRestartButton"]),
        .losingTowers = ReadRect(places["losingTowers"]),
        .losingFallenText = ReadRect(places["losingFallenText"]),
    };
}

UiContent UiContent::Load(const ContentNode& layout) {
    ContentNode windows = layout["windows"];
    ContentNode places = layout["places"];
    return {
        .gameWindow = GameWindowLayout::Load(windows["game"], places),
        .victoryWindow = VictoryWindowLayout::Load(windows["victory"], places),
        .losingWindow = LosingWindowLayout::Load(windows["losing"], places),
        .colours = UiColours::Load(layout["colors"]),
    };
}

// As y grows downwards, the band ends at the largest y + height. With a balance at y 40, height
// 100 and a progress bar at y 200, height 30, the ends are 140 and 230, and the result is 230. An
// element added to the band must join this list, or the world's action may run beneath it.
float TopBandBottom(const GameWindowLayout& layout) {
    // Starting from 0 keeps the result on the screen even if each part lies above the top edge.
    float bottom = 0;
    for (const UiRect* r : {&layout.settingsButton, &layout.restartButton, &layout.balance,
                            &layout.levelTitle, &layout.enemyCounter, &layout.progressBar})
        bottom = std::max(bottom, r->y + r->height);
    return bottom;
}

}  // namespace game
