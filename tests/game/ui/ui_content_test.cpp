/*
 * Damages one entry of layout.json at a time and expects loading the UI content to report that
 * entry by its path with the matching message. The cases cover missing keys, a negative size, a
 * colour of the wrong form and text where a number belongs.
 */
#include "game/ui/ui_content.hpp"

#include "support/section_errors.hpp"

TEST(UiContent, EachPlaceColourAndTimeTheWindowsUseIsCheckedByTheUiSection) {
    // Each case holds the path to be reported, the edit that breaks it and the expected message.
    test::ExpectEachReported(
        "layout.json",
        {
            {"places.losingRestartButton",
             [](auto& j) { j["places"].erase("losingRestartButton"); }, "missing"},
            {"places.victoryTitle.width",
             [](auto& j) { j["places"]["victoryTitle"]["width"] = -5; },
             "expected a number of at least 0"},
            {"places.upgradeMoneyButton.y",
             [](auto& j) { j["places"]["upgradeMoneyButton"].erase("y"); }, "missing"},
            {"colors.badge", [](auto& j) { j["colors"].erase("badge"); }, "missing"},
            {"colors.text",
             [](auto& j) {
                 // Two components are too few for a colour.
                 j["colors"]["text"] = {1, 1};
             },
             "expected a colour"},
            {"windows.losing.showDelay", [](auto& j) { j["windows"]["losing"].erase("showDelay"); },
             "missing"},
            {"windows.game.hideLevelTextInterval",
             [](auto& j) { j["windows"]["game"]["hideLevelTextInterval"] = "long"; },
             "expected a number"},
        },
        [](const game::ContentNode& root) { game::UiContent::Load(root); });
}
