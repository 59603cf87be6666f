/*
 * Checks the field's grid and the release of full rows into the towers. Tests fill cells with
 * Occupy() or by dragging a figure, have the rows scanned by a drop or by CheckingRowIsFull(), and
 * then run the world for a chosen time to catch pieces in flight or at rest. A released piece adds
 * its power to the tower of its column. Play() has to come first, since it also sets the towers to
 * zero.
 */
#include <gmock/gmock.h>

#include "game/ui/world_label.hpp"
#include "support/board_fixture.hpp"
#include "support/run_seconds.hpp"

using test::BoardFixture;
using test::RunSeconds;
using ::testing::ElementsAre;

namespace {
class FieldRows : public BoardFixture {
  protected:
    // Towers start a level with the upgrade's power; these tests count what the rows add.
    void Play() {
        // The qualified name reaches the base version; an unqualified call would recurse.
        BoardFixture::Play();
        for (const auto& tower : manager().Towers())
            tower->SetTowerPower(0);
    }
};
}  // namespace

TEST_F(FieldRows, CellsAreNamedAndLaidOutAlongTheFieldsNegativeAxes) {
    Play();
    const float size = content.board.field.cellSize;
    ASSERT_EQ(field().Cells().size(), 5u);
    for (int x = 0; x < field().SizeField().x; ++x) {
        for (int y = 0; y < field().SizeField().y; ++y) {
            const CellView& c = cell(x, y);
            EXPECT_EQ(c.gameObject().name(),
                      "Cell (" + std::to_string(x) + "," + std::to_string(y) + ")");
            EXPECT_EQ(c.Coordinate(), (Vector2Int{x, y}));
            // Both indices run towards negative x and z: cell (2, 1) lies at (-2 * size, 0,
            // -size).
            EXPECT_EQ(c.transform().localPosition(), (engine::Vec3{-x * size, 0, -y * size}));
            EXPECT_FALSE(c.IsBusy());
            EXPECT_FALSE(Shown(c));
        }
    }
    EXPECT_EQ(field().CellAt({5, 0}), nullptr);
    EXPECT_EQ(field().CellAt({0, -1}), nullptr);
}

TEST_F(FieldRows, ThreeBlocksOfPowerTwoInAReleasedRowGiveTwoToThreeTowers) {
    Play();
    Listen();
    // Leaves just columns 0 to 2 free in row 0, so the figure's drop completes it.
    Occupy({{3, 0}, {4, 0}}, 5);
    FigureView& figure = Offer(kRowOfThree);
    ASSERT_EQ(figure.PowerFigure(), 2);
    DragOver(figure, {{0, 0}});
    ASSERT_THAT(raised, ElementsAre(true));
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(cell(x, 0).IsBusy());
        EXPECT_EQ(cell(x, 0).FigureInCell().PowerFigureText().text(), "2");
    }
    // This is 0.9 s in: the first piece left at 0.6 s and lands only at 1.0 s.
    RunSeconds(world, 0.4 + 0.2 + 0.3);
    EXPECT_TRUE(cell(0, 0).IsBusy()) << "the first piece is still on its way";
    RunSeconds(world, 2);
    EXPECT_THAT(TowerPowers(), ElementsAre(2, 2, 2, 5, 5));
    for (int x = 0; x < 5; ++x) {
        EXPECT_FALSE(cell(x, 0).IsBusy());
        EXPECT_FALSE(cell(x, 0).FigureInCell().gameObject().activeSelf());
        EXPECT_EQ(cell(x, 0).FigureInCell().transform().localScale().x, 0.75f);
    }
    EXPECT_EQ(manager().Towers()[0]->GetComponent<UI::WorldLabel>()->Text().text(), "2");
}

TEST_F(FieldRows, OneDropCompletingTwoRowsReleasesBothTogether) {
    Play();
    Listen();
    Occupy({{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 1);
    Occupy({{1, 2}, {2, 2}, {3, 2}, {4, 2}}, 3);
    FigureView& figure = Offer(kVerticalPair);
    // The pair covers (0, 1) and (0, 2), the one missing cell of each row.
    DragOver(figure, {{0, 1}});
    ASSERT_THAT(raised, ElementsAre(true));
    // Each row waits its own 0.4 s, then its first piece leaves after 0.2 s and lands 0.4 s later.
    RunSeconds(world, 0.4 + 0.2 + 0.4 + 0.05);
    EXPECT_FALSE(cell(0, 1).IsBusy());
    EXPECT_FALSE(cell(0, 2).IsBusy()) << "both rows run side by side";
    EXPECT_TRUE(cell(1, 1).IsBusy());
    EXPECT_TRUE(cell(1, 2).IsBusy());
    RunSeconds(world, 1.5);
    const int pair = figure.PowerFigure();
    // Tower 0 receives the pair's power once from each row, the others 1 + 3 = 4.
    EXPECT_THAT(TowerPowers(), ElementsAre(2 * pair, 4, 4, 4, 4));
}

TEST_F(FieldRows, ARowWithAGapIsNotReleasedEvenWhenTheCellsAfterItAreBusy) {
    Play();
    Listen();
    Occupy({{0, 0}, {1, 0}, {3, 0}, {4, 0}}, 1);
    FigureView& figure = Offer(kOneBlock);
    // Lands in row 3, away from the gap at (2, 0), so the drop completes nothing.
    DragOver(figure, {{2, 3}});
    ASSERT_THAT(raised, ElementsAre(false));
    RunSeconds(world, 3);
    for (int x : {0, 1, 3, 4})
        EXPECT_TRUE(cell(x, 0).IsBusy());
    EXPECT_THAT(TowerPowers(), ElementsAre(0, 0, 0, 0, 0));
}

// A row that is scanned again while its release runs gets a second release (the scan keeps no
// record), but every piece still reaches its tower only once.
TEST_F(FieldRows, ASecondScanOfARowBeingReleasedCountsEachPieceOnce) {
    Play();
    Occupy({{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}, 3);
    field().CheckingRowIsFull();
    EXPECT_TRUE(field().IsRowFull());
    // Past the 0.4 s wait but before the first piece leaves at 0.6 s, so both releases have the
    // whole row ahead of them.
    RunSeconds(world, 0.5);
    field().CheckingRowIsFull();
    EXPECT_TRUE(field().IsRowFull()) << "every cell of the row is still busy";
    RunSeconds(world, 4);
    // A piece counted by both releases would give 6.
    EXPECT_THAT(TowerPowers(), ElementsAre(3, 3, 3, 3, 3));
}

TEST_F(FieldRows, ClearingTheFieldStopsARowReleaseBeforeItReachesTheTowers) {
    Play();
    Occupy({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 4);
    field().CheckingRowIsFull();
    RunSeconds(world, 0.4 + 0.2 + 0.1);  // the first piece is rising
    // Comes 0.3 s before the first landing, so a release left running would still add 4 to the
    // towers.
    field().DeactivateField();
    RunSeconds(world, 3);
    EXPECT_THAT(TowerPowers(), ElementsAre(0, 0, 0, 0, 0));
    for (int x = 0; x < 5; ++x) {
        EXPECT_FALSE(cell(x, 0).IsBusy());
        EXPECT_FALSE(cell(x, 0).FigureInCell().gameObject().activeSelf());
    }
}

TEST_F(FieldRows, RegeneratingGivesEveryCellAFreshObject) {
    Play();
    Occupy({{1, 1}}, 7);
    cell(2, 2).SetIsAllowed(true);
    engine::Ref<CellView> before = cell(1, 1);
    field().RegenerateField();
    // Without this tick `before` could still point at a living cell.
    Tick();
    EXPECT_FALSE(before) << "the old cells are gone at the end of the frame";
    EXPECT_FALSE(cell(1, 1).IsBusy());
    EXPECT_FALSE(cell(2, 2).IsAllowed());
    EXPECT_EQ(cell(1, 1).gameObject().name(), "Cell (1,1)");
    // Five columns of five rows; old cells still attached would raise the count.
    EXPECT_EQ(field().transform().childCount(), 25);
}
