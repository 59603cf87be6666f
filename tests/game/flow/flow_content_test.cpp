/*
 * Feeds altered copies of the shipped catalogue and layout to the flow and stage loaders. Two
 * tests spoil one field at a time and expect a report with that field's path and the reason. The
 * last one sets valid debug values and checks how many level numbers result.
 */
#include "game/flow/flow_content.hpp"
#include "game/flow/stage_content.hpp"
#include "support/section_errors.hpp"

TEST(FlowContent, EachCatalogueEntryIsCheckedByTheFlowSection) {
    test::ExpectEachReported(
        "catalogue.json",
        {
            {"levelNumber", [](auto& j) { j["levelNumber"] = 0; },
             "expected a whole number from 1 to 1000000"},
            {"isDebug", [](auto& j) { j["isDebug"] = "yes"; }, "expected true or false"},
            {"debugLevel", [](auto& j) { j.erase("debugLevel"); }, "missing"},
            {"levels[2]", [](auto& j) { j["levels"][2] = 3; }, "expected a string"},
        },
        [](const game::ContentNode& root) { game::FlowContent::Load(BB_CONTENT_DIR, root); });
}

TEST(FlowContent, TheCameraIsCheckedByTheStageSection) {
    // The angle 179 is itself refused, so the upper bound of the range is exclusive.
    test::ExpectEachReported(
        "layout.json",
        {
            {"camera.fieldOfView", [](auto& j) { j["camera"]["fieldOfView"] = 179; },
             "expected an angle between 1 and 179 degrees"},
            {"camera.position",
             [](auto& j) {
                 j["camera"]["position"] = {0, 1};
             },
             "expected a list of 3 numbers"},
            {"camera.background", [](auto& j) { j["camera"].erase("background"); }, "missing"},
        },
        [](const game::ContentNode& root) { game::StageContent::Load(root["camera"]); });
}

TEST(FlowContent, DebuggingBeyondTheCatalogueNeedsTableRowsUpToTheDebugLevelNumber) {
    struct Case {
        bool isDebug;
        int levelNumber;
        std::size_t expected;
    };
    // The shipped catalogue gives 40. The debug number counts only with isDebug set and only when
    // it is larger: 55 without debugging stays at 40, 3 with it stays at 40, and 55 with it gives
    // 55.
    for (Case c : {Case{false, 55, 40}, Case{true, 3, 40}, Case{true, 55, 55}}) {
        nlohmann::json catalogue = test::ShippedJson("catalogue.json");
        catalogue["isDebug"] = c.isDebug;
        catalogue["levelNumber"] = c.levelNumber;
        game::FlowContent flow = game::FlowContent::Load(
            BB_CONTENT_DIR, game::ContentNode("catalogue.json", "", catalogue));
        EXPECT_EQ(flow.LevelNumbers(), c.expected) << c.isDebug << " " << c.levelNumber;
    }
}
