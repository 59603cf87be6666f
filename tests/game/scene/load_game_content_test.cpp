#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/support/content_copy.hpp"

using ::testing::HasSubstr;

using game::content_test::ContentCopy;
using game::content_test::LoadError;

TEST(GameContent, ShippedContentLoadsWithTenLevelsAndTheirRows) {
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    EXPECT_GE(content.flow.catalogue.levels.size(), 10u);
    EXPECT_GE(content.config.sceneData.NumberEnemiesOnLevel().size(),
              content.flow.catalogue.levels.size());
    EXPECT_GE(content.config.sceneData.Health().size(), content.flow.catalogue.levels.size());
    EXPECT_GE(content.config.sceneData.HealthColor().size(), 6u);
    EXPECT_EQ(content.config.initialBalance, 50);
}

TEST(GameContent, EveryProblemNamesTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"config.json",
         [](auto& j) { j["balance"]["initialBalance"] = "fifty"; },
         {"config.json", "balance.initialBalance", "whole number"}},
        {"config.json",
         [](auto& j) { j["health"].erase(j["health"].size() - 1); },
         {"config.json", "health", "at least 10"}},
        {"config.json",
         [](auto& j) {
             j["healthColor"][2] = {1, 2, 3};
         },
         {"config.json", "healthColor[2][1]", "0 to 1"}},
        {"config.json",
         [](auto& j) { j.erase("healthScale"); },
         {"config.json", "healthScale", "missing"}},
        {"catalogue.json",
         [](auto& j) { j["levels"] = nlohmann::json::array(); },
         {"catalogue.json", "levels", "at least 1"}},
        {"catalogue.json",
         [](auto& j) {
             j["isDebug"] = true;
             j["levelNumber"] = 12;
         },
         {"config.json", "numberEnemiesOnLevel", "at least 12"}},
        {"layout.json",
         [](auto& j) { j["places"].erase("playButton"); },
         {"layout.json", "places.playButton", "missing"}},
        {"levels/level_03.json",
         [](auto& j) { j["baseSpawnPoints"].erase(0); },
         {"levels/level_03.json", "baseSpawnPoints", "at least 5"}},
        {"layout.json",
         [](auto& j) { j["windows"]["game"]["fadeInDuration"] = -1; },
         {"layout.json", "windows.game.fadeInDuration", "at least 0"}},
    };
    for (const Case& c : cases) {
        ContentCopy copy;
        copy.Edit(c.file, c.change);
        std::string error = LoadError(copy);
        for (const std::string& m : c.mentions)
            EXPECT_THAT(error, HasSubstr(m)) << c.file;
    }
}

TEST(GameContent, MissingAndMalformedFilesAreReported) {
    ContentCopy missing;
    missing.Remove("levels/level_07.json");
    EXPECT_THAT(LoadError(missing), HasSubstr("levels/level_07.json: missing"));

    ContentCopy broken;
    std::ofstream(broken.root() + "/layout.json") << "{ \"windows\": ";
    EXPECT_THAT(LoadError(broken), HasSubstr("layout.json: not valid JSON"));
}
