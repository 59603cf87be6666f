/*
 * Loads the shipped content folder, then damaged copies of it, and checks that each kind of damage
 * is refused with a message that helps an author find it. Most tests take the same path: make a
 * ContentCopy, change it through Edit (parsed JSON), Write (plain text) or Remove, and search the
 * text that LoadError returns, which is empty when the copy loads. Each table row works on its own
 * copy, so one row's damage cannot hide another's. The expected texts repeat the loader's wording
 * and the shipped field names, so a change to either has to be made here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/support/content_copy.hpp"

using ::testing::HasSubstr;

using game::content_test::ContentCopy;
using game::content_test::LoadError;

// The counts are lower bounds, so levels can be added without touching this test. The per-level
// tables may be longer than the catalogue but not shorter.
TEST(GameContent, ShippedContentLoadsWithFortyLevelsAndTheirRows) {
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    EXPECT_GE(content.flow.catalogue.levels.size(), 40u);
    EXPECT_GE(content.config.sceneData.NumberEnemiesOnLevel().size(),
              content.flow.catalogue.levels.size());
    EXPECT_GE(content.config.sceneData.Health().size(), content.flow.catalogue.levels.size());
    EXPECT_GE(content.config.sceneData.HealthColor().size(), 6u);
    EXPECT_EQ(content.config.initialBalance, 0);
}

TEST(GameContent, EveryProblemNamesTheFileTheFieldAndWhatWasExpected) {
    // One row: the file to change, the edit, and every piece of text the single error message must
    // hold.
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        std::vector<std::string> mentions;
    };
    // The file named in the message is not always the edited one: a table row can be at fault only
    // when compared with the catalogue or with a level. Shortening "health" by one row gives "at
    // least 40" only while the shipped table has exactly 40 rows.
    const std::vector<Case> cases = {
        {"config.json",
         [](auto& j) { j["balance"]["initialBalance"] = "fifty"; },
         {"config.json", "balance.initialBalance", "whole number"}},
        {"config.json",
         [](auto& j) { j["health"].erase(j["health"].size() - 1); },
         {"config.json", "health", "at least 40"}},
        {"config.json",
         [](auto& j) {
             // The first channel, 1, is still within 0 to 1, so the report points to the second,
             // which is 2 and has index 1.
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
             // In debug mode the chosen level number sets how many rows the tables need. Level 45
             // asks for 45, so the fault is reported in config.json although the edit was made in
             // the catalogue.
             j["isDebug"] = true;
             j["levelNumber"] = 45;
         },
         {"config.json", "numberEnemiesOnLevel", "at least 45"}},
        // After the catalogue any level may come with number 1, also one with 4 start enemies.
        {"config.json",
         [](auto& j) { j["numberEnemiesOnLevel"][0]["numberEnemies"] = 3; },
         {"config.json", "numberEnemiesOnLevel[0].numberEnemies", "at least 4",
          "levels/level_04.json"}},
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
        // A fresh copy for each row, so the one edit is the only difference from the shipped
        // content.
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
    // The catalogue still lists the level, so its absence is an error and not just a shorter game.
    EXPECT_THAT(LoadError(missing), HasSubstr("levels/level_07.json: missing"));

    ContentCopy broken;
    // Opening the stream empties the file. The temporary closes at the end of this statement, so
    // the cut-off text is on disk before the load.
    std::ofstream(broken.root() + "/layout.json") << "{ \"windows\": ";
    EXPECT_THAT(LoadError(broken), HasSubstr("layout.json: not valid JSON"));
}

// Values that parse but would leave a level that no play can decide: off the road, behind the
// towers, or a field no screen can show.
TEST(GameContent, PlacesAndSizesOutsideTheFieldsReachAreRefused) {
    // Here one continuous piece of the message is compared, so its wording and order count as
    // well.
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        std::string says;
    };
    // Two kinds of check are met. Each coordinate must lie from -50 to 50, which stops values such
    // as 1e18 and 3e38 that are finite and parse well. Points within that range must also be on
    // the road and beyond the towers: z = -1 fails there, and so does moving the towers to 20,
    // which leaves spawn points behind them. The cell size has a lower limit too, so 1e-30 is
    // refused although it is above zero.
    const std::vector<Case> cases = {
        {"levels/level_02.json", [](auto& j) { j["baseSpawnPoints"][3]["position"][2] = -1; },
         "levels/level_02.json: field \"baseSpawnPoints[3].position\": expected a point on the "
         "road beyond the towers"},
        {"levels/level_02.json", [](auto& j) { j["startSpawnPoints"][0]["position"][0] = 9; },
         "field \"startSpawnPoints[0].position\": expected a point on the road"},
        {"levels/level_02.json", [](auto& j) { j["baseSpawnPoints"][0]["position"][2] = 1e18; },
         "field \"baseSpawnPoints[0].position[2]\": expected a number from -50 to 50, got 1e+18"},
        {"levels/level_debug.json", [](auto& j) { j["baseSpawnPoints"][0]["position"][1] = -3e38; },
         "levels/level_debug.json: field \"baseSpawnPoints[0].position[1]\": expected a number "
         "from -50 to 50"},
        {"layout.json", [](auto& j) { j["field"]["towersZ"] = 3e38; },
         "layout.json: field \"field.towersZ\": expected a number from -50 to 50"},
        {"layout.json", [](auto& j) { j["field"]["towersZ"] = 20; },
         "expected a point on the road beyond the towers"},
        {"layout.json", [](auto& j) { j["field"]["cellSize"] = 1e-30; },
         "field \"field.cellSize\": expected a number from 0.1 to 5, got 1e-30"},
        {"layout.json", [](auto& j) { j["field"]["cellSize"] = 3e38; },
         "field \"field.cellSize\": expected a number from 0.1 to 5"},
        {"layout.json", [](auto& j) { j["field"]["position"][0] = 1e18; },
         "field \"field.position[0]\": expected a number from -50 to 50"},
        {"layout.json", [](auto& j) { j["field"]["supplyPosition"][2] = -3e38; },
         "field \"field.supplyPosition[2]\": expected a number from -50 to 50"},
    };
    for (const Case& c : cases) {
        ContentCopy copy;
        copy.Edit(c.file, c.change);
        EXPECT_THAT(LoadError(copy), HasSubstr(c.says)) << c.file;
    }
}

// Keys the game never reads are a misspelling or a leftover, and a key written twice leaves
// only one of the values in play: both are refused wherever they are.
TEST(GameContent, UnknownAndRepeatedKeysAreRefusedWithTheirField) {
    struct Case {
        const char* file;
        // Works on text because a parsed JSON object holds a key once: a repeated key can only be
        // written into the file by hand.
        std::function<std::string(std::string)> change;  // of the file's text
        std::string says;
    };
    // Puts text behind the first place where the anchor occurs. With "{" that is the opening of
    // the root object, so the new key becomes its first. The added text ends in a comma to keep
    // the JSON valid. If the anchor is not in the file, find returns npos and replace throws.
    auto insertAfter = [](std::string anchor, std::string added) {
        return [=](std::string text) {
            return text.replace(text.find(anchor), anchor.size(), anchor + added);
        };
    };
    // The anchors copy the spacing of the shipped files, so reformatting one of those can break
    // its row. For a key inside a list the first match decides the index in the message, as in
    // "startSpawnPoints[0].speed". The repeated keys go in ahead of the shipped ones, which then
    // count as the second appearance.
    const std::vector<Case> cases = {
        {"levels/level_01.json", insertAfter("{", "\"nmae\": \"Level 1\","),
         "levels/level_01.json: field \"nmae\": not a field the game knows"},
        {"levels/level_01.json", insertAfter("{", "\"percentSpawnBomber\": 90,"),
         "levels/level_01.json: field \"percentSpawnBomber\": appears twice in one object"},
        {"levels/level_01.json", insertAfter("\"spawnSimpleEnemy\": false,", "\"speed\": 3,"),
         "levels/level_01.json: field \"startSpawnPoints[0].speed\": not a field the game knows"},
        {"layout.json", insertAfter("\"field\": {", "\"rows\": 6,"),
         "layout.json: field \"field.rows\": appears twice in one object"},
        {"layout.json", insertAfter("\"field\": {", "\"colums\": 5,"),
         "layout.json: field \"field.colums\": not a field the game knows"},
        {"catalogue.json", insertAfter("{", "\"levelz\": [],"),
         "catalogue.json: field \"levelz\": not a field the game knows"},
        {"config.json", insertAfter("{", "\"extra\": {\"a\": 1},"),
         "config.json: field \"extra\": not a field the game knows"},
        {"meshes.json", insertAfter("\"primitive\": \"capsule\",", "\"color\": [1, 0, 0],"),
         "meshes.json: field \"meshes.simpleEnemy[0].color\": not a field the game knows"},
        {"figures.json", insertAfter("{", "\"figures\": [],"),
         "figures.json: field \"figures\": appears twice in one object"},
        {"publishing.json", insertAfter("{", "\"x\": 1,"),
         "publishing.json: field \"x\": not a field the game knows"},
        {"Nimbrel.json", insertAfter("{", "\"RateUs\": false,"),
         "Nimbrel.json: field \"RateUs\": appears twice in one object"},
    };
    for (const Case& c : cases) {
        ContentCopy copy;
        // The text is read from this same copy, so the inserted key is the sole change.
        copy.Write(c.file, c.change(copy.Read(c.file)));
        EXPECT_THAT(LoadError(copy), HasSubstr(c.says)) << c.file;
    }
}

TEST(GameContent, ListsHaveACapTheMessageNames) {
    ContentCopy longList;
    // Every entry names a level that exists, which leaves the length of the list as the only
    // fault.
    longList.Edit("catalogue.json", [](auto& j) {
        j["levels"] = nlohmann::json::array();
        for (int i = 0; i < 100000; ++i)
            j["levels"].push_back("levels/level_01.json");
    });
    EXPECT_THAT(LoadError(longList),
                HasSubstr("catalogue.json: field \"levels\": expected a list of at most 1000 "
                          "entries, got 100000"));

    // At the cap the list loads, one file named a thousand times among it (the per-level tables
    // then need as many rows).
    ContentCopy atCap;
    // Exactly 1000 entries must pass, so the cap itself is allowed. Naming one file many times is
    // no fault either.
    atCap.Edit("catalogue.json", [](auto& j) {
        j["levels"] = nlohmann::json::array();
        for (int i = 0; i < 1000; ++i)
            j["levels"].push_back("levels/level_01.json");
    });
    // Repeats the last row until both tables have 1000. Without this the load would be refused for
    // too few rows, and the test would say nothing about the cap.
    atCap.Edit("config.json", [](auto& j) {
        for (const char* table : {"numberEnemiesOnLevel", "health"})
            while (j[table].size() < 1000)
                j[table].push_back(j[table].back());
    });
    EXPECT_EQ(LoadError(atCap), "");
}

TEST(GameContent, ALinkInsideTheFolderThatLeadsOutsideIsRefused) {
    ContentCopy copy;
    engine::ScratchDir outside;
    // The file outside holds a good level, so the link is the only reason left to refuse it.
    outside.Write("level.json", copy.Read("levels/level_01.json"));
    std::filesystem::create_directory_symlink(outside.Path(), copy / "levels/elsewhere");
    // The path has no ".." and looks as if it were inside the folder. The refusal therefore
    // depends on where the link leads and not on how the path is written.
    copy.Edit("catalogue.json", [](auto& j) { j["levels"][2] = "levels/elsewhere/level.json"; });
    EXPECT_THAT(LoadError(copy), HasSubstr("levels/elsewhere/level.json: refused: leads outside "
                                           "the content folder through a link"));

    // A link that stays inside is the author's business.
    ContentCopy inside;
    // This link leads to the copy's own "levels" folder, so "again/level_03.json" is a file of the
    // content under a second name, and the load must succeed.
    std::filesystem::create_directory_symlink(inside / "levels", inside / "again");
    inside.Edit("catalogue.json", [](auto& j) { j["levels"][2] = "again/level_03.json"; });
    EXPECT_EQ(LoadError(inside), "");
}
