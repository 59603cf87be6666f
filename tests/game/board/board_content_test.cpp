/*
 * Checks the loading of the board's content: the shipped files must load, and damaged copies must
 * be refused with an error that names the file, the field and the reason. The second test is a
 * table in which each row edits one JSON file of a copy and lists the pieces of text the error
 * must contain.
 */
#include <gmock/gmock.h>

#include "tests/game/support/content_copy.hpp"

using game::content_test::ContentCopy;
using game::content_test::LoadError;
using ::testing::HasSubstr;

TEST(BoardContent, ShippedFieldAndFiguresLoadWithASingleBlockAmongThem) {
    game::BoardContent board = game::LoadGameContent(BB_CONTENT_DIR).board;
    EXPECT_EQ(board.field.size.x, 5);
    EXPECT_GE(board.field.size.y, 5);
    ASSERT_GE(board.figures.size(), 9u);
    bool single = false;
    for (const auto& f : board.figures)
        single = single || f.shape.CoordinateFigure().size() == 1;
    EXPECT_TRUE(single);
}

TEST(BoardContent, BadFiguresAndFieldsAreRefusedNamingTheFileAndField) {
    // `change` edits the parsed JSON in place. The second mention should be the field path,
    // because it also labels a failed check.
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        std::vector<std::string> mentions;
    };
    // The return type is spelled out because the lambda would otherwise return a copy, and the
    // edits would never reach the document.
    auto figure = [](nlohmann::json& j, int i) -> nlohmann::json& { return j["figures"][i]; };
    const std::vector<Case> cases = {
        {"figures.json",
         [&](auto& j) {
             // Blocks 0 and 2 are equal, and the error points at the later one.
             figure(j, 3)["blocks"] = {{0, 0}, {1, 0}, {0, 0}};
         },
         {"figures.json", "figures[3].blocks[2]", "repeats the offset [0, 0]"}},
        {"figures.json",
         [&](auto& j) { figure(j, 5)["blocks"] = nlohmann::json::array(); },
         {"figures.json", "figures[5].blocks", "at least 1"}},
        {"figures.json",
         [&](auto& j) { figure(j, 2)["power"] = 0; },
         {"figures.json", "figures[2].power", "from 1 to 99"}},
        {"figures.json",
         [&](auto& j) { figure(j, 2)["power"] = 100; },
         {"figures.json", "figures[2].power", "from 1 to 99"}},
        {"figures.json",
         [&](auto& j) {
             // Offsets 0 and 6 span seven columns, more than the field's five, so no anchor can
             // hold them.
             figure(j, 4)["blocks"] = {{0, 0}, {6, 0}};
         },
         {"figures.json", "figures[4].blocks", "does not fit"}},
        {"figures.json",
         [](auto& j) {
             j["figures"] = {j["figures"][0], j["figures"][1]};
         },
         {"figures.json", "figures", "at least 9"}},
        {"figures.json",
         [&](auto& j) {
             // From (4, 1) the second block would need column 5, one past the last.
             figure(j, 8)["blocks"] = {{0, 0}, {1, 0}};
         },
         {"figures.json", "figures[8].blocks", "cell (4, 1)"}},
        // It fits (4, 1) of an empty field but reaches back into (3, 1), where the first
        // lesson figure lies.
        {"figures.json",
         [&](auto& j) {
             figure(j, 8)["blocks"] = {{0, 0}, {-1, 0}, {0, 1}};
         },
         {"figures.json", "figures[8].blocks", "beside the first one at (2, 1)"}},
        {"figures.json",
         [&](auto& j) {
             // Two rows down from (2, 1) is row -1.
             figure(j, 1)["blocks"] = {{0, 0}, {0, -2}};
         },
         {"figures.json", "figures[1].blocks", "cell (2, 1)"}},
        {"figures.json",
         [](auto& j) {
             // One more block on every figure leaves none with a single block.
             for (auto& f : j["figures"])
                 f["blocks"].push_back({0, -1});
         },
         {"figures.json", "figures", "single block"}},
        {"layout.json",
         [](auto& j) { j["field"]["columns"] = 4; },
         {"layout.json", "field.columns", "5 columns"}},
        {"layout.json",
         [](auto& j) { j["field"]["rows"] = 2; },
         {"layout.json", "field.rows", "from 3"}},
        {"layout.json",
         [](auto& j) { j["field"].erase("cellSize"); },
         {"layout.json", "field.cellSize", "missing"}},
    };
    for (const Case& c : cases) {
        // A new copy for each row keeps one edit from showing up in the next error.
        ContentCopy copy;
        copy.Edit(c.file, c.change);
        std::string error = LoadError(copy);
        for (const std::string& m : c.mentions)
            EXPECT_THAT(error, HasSubstr(m)) << c.mentions[1];
    }
}
