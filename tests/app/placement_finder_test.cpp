/*
 * Checks which anchor cell PlacementFinder picks for a figure on a field. Fields are drawn as
 * strings and turned into seen cells; the finder answers with an anchor and a count of completed
 * rows, or with nothing. The first test pins how places rank against each other, the second the
 * cases without a place and the reuse of one finder.
 */
#include "app/native/placement_finder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using game::dev::FieldSeen;
using game::dev::FigureSeen;
using Offsets = std::vector<Game::Scripts::Gameplay::Vector2Int>;

// One string per row y, '#' busy; rows further down the list are further down the screen.
FieldSeen Field(const std::vector<std::string>& rows) {
    // The first string sets the width, so there must be at least one row and none may be shorter.
    // Cells are stored column by column: on a field of 5 by 3, cell (1, 2) is at index 1 * 3 + 2 =
    // 5.
    FieldSeen field{true, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (int x = 0; x < field.columns; ++x)
        for (int y = 0; y < field.rows; ++y)
            field.cells.push_back(
                {x,
                 y,
                 rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#',
                 1,
                 {true, 100.0f * static_cast<float>(x), 100.0f * y}});
    return field;
}

// Blocks are offsets from the anchor with y growing downwards, so {0, -1} is the block above it.
FigureSeen Figure(Offsets blocks) {
    return {true, 0, 1, std::move(blocks), {true, 500, 900}};
}

TEST(PlacementFinder, CompletedRowsComeFirstThenTheLowestPlaceThatFits) {
    struct Case {
        const char* what;
        std::vector<std::string> field;
        Offsets figure;
        int x, y, rows;
    };
    // The expected count covers rows the figure itself fills: in the last case the bottom row is
    // full beforehand, and the place at (1, 1) still counts 0.
    const Case cases[] = {
        {"an empty field: the lowest row, first column",
         {".....", ".....", "....."},
         {{0, 0}},
         0,
         2,
         0},
        {"the one gap of a high row beats every low cell",
         {"####.", ".....", "....."},
         {{0, 0}},
         4,
         0,
         1},
        {"two blocks in one row complete it once",
         {".....", ".....", "###.."},
         {{0, 0}, {1, 0}},
         3,
         2,
         1},
        {"a column filling two rows at once",
         {".####", ".####", "....."},
         {{0, 0}, {0, 1}},
         0,
         0,
         2},
        {"blocks above the anchor", {".....", ".....", "##.##"}, {{0, 0}, {0, -1}}, 2, 2, 1},
        {"busy cells are stepped round", {".....", "#.#.#", "#####"}, {{0, 0}}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlacementFinder finder;
        const auto placement = finder.Find(Field(c.field), Figure(c.figure));
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->anchor.x, c.x);
        EXPECT_EQ(placement->anchor.y, c.y);
        EXPECT_EQ(placement->rowsCompleted, c.rows);
    }
}

TEST(PlacementFinder, NoPlaceWhereNoBlockSetFitsOrNothingIsShown) {
    PlacementFinder finder;
    // Every column has a busy cell in the way of a column of three.
    EXPECT_FALSE(finder.Find(Field({"#....", ".#.#.", "..#.#"}), Figure({{0, 0}, {0, 1}, {0, 2}})));
    EXPECT_FALSE(finder.Find(Field({"...", "..."}), Figure({{0, 0}, {1, 0}, {2, 0}, {3, 0}})));
    EXPECT_FALSE(finder.Find(Field({"...", "..."}), FigureSeen{}));
    // The cells stay free and the figure would fit, so the flag alone must rule the field out.
    FieldSeen hidden = Field({"...", "..."});
    hidden.present = false;
    EXPECT_FALSE(finder.Find(hidden, Figure({{0, 0}})));
    // A finder used again forgets the field before.
    ASSERT_TRUE(finder.Find(Field({"....#", "....#", "....."}), Figure({{0, 0}})));
    // Here (2, 0) is the one free cell; cells kept from the larger field before would give another
    // answer.
    EXPECT_EQ(finder.Find(Field({"##.", "###"}), Figure({{0, 0}}))->anchor.x, 2);
}

}  // namespace
}  // namespace app
