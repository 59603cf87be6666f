/*
 * Drives a drag from touch to drop through simulated pointer input. Typically a test calls Play(),
 * puts a known figure on offer, presses on it, moves over cells and lifts, then reads the cells'
 * marks, the highlights and `raised`. An accepted drop turns the figure into pieces in the cells,
 * raises one notice and closes input until the next figure is out. A refused one returns the
 * figure to its spawn spot and leaves input open.
 */
#include <gmock/gmock.h>

#include "support/board_fixture.hpp"
#include "support/run_seconds.hpp"

using test::BoardFixture;
using test::RunSeconds;
using ::testing::ElementsAre;

namespace {

class DragAndDrop : public BoardFixture {
  protected:
    // Callers run Listen() first and have no accepted drop behind them, since one would leave an
    // entry in `raised`.
    void ExpectBackAtSpawn(const FigureView& figure) {
        EXPECT_EQ(figure.transform().localPosition(), figure.SpawnPosition());
        EXPECT_TRUE(figure.gameObject().activeSelf());
        EXPECT_TRUE(raycast().IsCanTakeFigure()) << "input stays open";
        EXPECT_TRUE(raised.empty());
    }
    int BusyCells() {
        int n = 0;
        for (const auto& column : field().Cells())
            for (const auto& c : column)
                n += c->IsBusy();
        return n;
    }
};

}  // namespace

TEST_F(DragAndDrop, PlayOffersAFigureAtItsSpawnSpot) {
    Play();
    FigureView* figure = Offered();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->transform().localPosition(), figure->SpawnPosition());
    EXPECT_FLOAT_EQ(figure->transform().localScale().x, 0.75f);
    EXPECT_TRUE(raycast().IsCanTakeFigure());
}

TEST_F(DragAndDrop, TheHeldFigureFollowsTheFingerAtDragHeight) {
    Play();
    FigureView& figure = Offer(kOneBlock);
    Down(OnFigure(figure));
    MoveTo(OverCell(2, 2));
    EXPECT_FLOAT_EQ(figure.transform().position().y, 5.0f);
    // Compared on the screen, because the figure hangs above the cell and its world position need
    // not match the cell's.
    engine::Vec2 onScreen = OnFigure(figure);
    engine::Vec2 finger = OverCell(2, 2);
    EXPECT_NEAR(onScreen.x, finger.x, 1.0f);
    EXPECT_NEAR(onScreen.y, finger.y, 1.0f);
}

TEST_F(DragAndDrop, ADropOnAnAllowedCellLandsPiecesAndClosesInputUntilTheNextFigure) {
    Play();
    Listen();
    FigureView& figure = Offer(kRowOfThree);
    DragOver(figure, {{1, 2}});
    // Only three of the five cells in row 2 are filled, so the notice carries false: no row was
    // completed.
    EXPECT_THAT(raised, ElementsAre(false));
    EXPECT_FALSE(raycast().IsCanTakeFigure());
    EXPECT_FALSE(figure.gameObject().activeSelf());
    for (int x = 1; x <= 3; ++x) {
        const CellView& c = cell(x, 2);
        EXPECT_TRUE(c.IsBusy());
        EXPECT_EQ(c.CellPower(), 2);
        EXPECT_TRUE(c.FigureInCell().gameObject().activeSelf());
        EXPECT_FALSE(Shown(c)) << "the highlight goes with the drop";
    }
    EXPECT_EQ(BusyCells(), 3);
    RunSeconds(world, 0.3);
    const CellView& landed = cell(2, 2);
    EXPECT_FLOAT_EQ(landed.FigureInCell().transform().position().y, 1.57f);
    EXPECT_FLOAT_EQ(landed.FigureInCell().transform().localScale().x, 1.0f);
    EXPECT_TRUE(landed.gameObject().GetComponentInChildren<engine::ParticleEffect>()->isPlaying());

    ASSERT_TRUE(raycast().SpawnFigure());
    RunSeconds(world, kTurnSeconds);
    EXPECT_TRUE(raycast().IsCanTakeFigure());
    EXPECT_EQ(Offered(), raycast().SpawnFigure().Get());
    EXPECT_THAT(raised, ElementsAre(false)) << "raised once per drop";
}

TEST_F(DragAndDrop, AnchorsWhoseBlocksLeaveTheGridAreRefusedAndHighlightOnlyInside) {
    Play();
    Listen();
    FigureView& figure = Offer(kRowOfThree);  // blocks at columns +0, +1, +2
    Down(OnFigure(figure));
    // Anchor column 3 puts the blocks on 3, 4 and 5, and 5 is off the grid; the two inside take
    // the busy colour.
    MoveTo(OverCell(3, 1));
    EXPECT_TRUE(cell(3, 1).IsChecked());
    EXPECT_FALSE(cell(3, 1).IsAllowed());
    for (int x : {3, 4}) {
        EXPECT_TRUE(Shown(cell(x, 1)));
        EXPECT_EQ(ZoneColour(cell(x, 1)), content.board.field.busyColor);
    }
    // Counting over the whole field catches a highlight that strayed elsewhere.
    int shown = 0;
    for (const auto& column : field().Cells())
        for (const auto& c : column)
            shown += Shown(*c);
    EXPECT_EQ(shown, 2);
    Up(OverCell(3, 1));
    ExpectBackAtSpawn(figure);
    EXPECT_EQ(BusyCells(), 0);
    EXPECT_FALSE(cell(3, 1).IsChecked()) << "the marks live for one touch";
}

TEST_F(DragAndDrop, BusyCellsAreNeverHighlighted) {
    Play();
    Occupy({{1, 0}}, 1);
    FigureView& figure = Offer(kRowOfThree);
    Down(OnFigure(figure));
    // The middle block meets the busy cell, so the anchor is refused and only the outer two cells
    // light up.
    MoveTo(OverCell(0, 0));
    EXPECT_TRUE(Shown(cell(0, 0)));
    EXPECT_FALSE(Shown(cell(1, 0)));
    EXPECT_TRUE(Shown(cell(2, 0)));
    EXPECT_EQ(ZoneColour(cell(0, 0)), content.board.field.busyColor);
}

TEST_F(DragAndDrop, SlidingFromAnAllowedToARefusedAnchorKeepsTheFirstHighlight) {
    Play();
    Listen();
    FigureView& figure = Offer(kRowOfThree);
    Down(OnFigure(figure));
    MoveTo(OverCell(0, 3));
    // (2, 3) would also take the figure, on columns 2 to 4, while (4, 3) would need columns 5 and
    // 6. After both moves the marks still lie on columns 0 to 2.
    MoveTo(OverCell(2, 3));
    MoveTo(OverCell(4, 3));
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(Shown(cell(x, 3)));
        EXPECT_EQ(ZoneColour(cell(x, 3)), content.board.field.freeColor);
    }
    EXPECT_FALSE(Shown(cell(3, 3)));
    EXPECT_FALSE(cell(4, 3).IsAllowed());
    Up(OverCell(4, 3));
    // A refused drop snaps back in the frame of the release and pops to the resting scale.
    ExpectBackAtSpawn(figure);
    EXPECT_EQ(BusyCells(), 0);
    RunSeconds(world, 0.3);
    EXPECT_FLOAT_EQ(figure.transform().localScale().x, 0.75f);
}

TEST_F(DragAndDrop, LeavingTheCellsHidesTheHighlightAndLiftingThereReturnsTheFigure) {
    Play();
    Listen();
    FigureView& figure = Offer(kOneBlock);
    Down(OnFigure(figure));
    MoveTo(OverCell(1, 1));
    ASSERT_TRUE(Shown(cell(1, 1)));
    // Unlike a slide onto another cell, leaving the cells altogether takes the highlight away.
    MoveTo(OffTheField());
    EXPECT_FALSE(Shown(cell(1, 1)));
    MoveTo(OverCell(2, 2));
    EXPECT_TRUE(Shown(cell(2, 2))) << "drawn again on coming back";
    Up(OffTheField());
    ExpectBackAtSpawn(figure);
}

TEST_F(DragAndDrop, AQuickTapLeavesTheFigureAtItsRestingScale) {
    Play();
    Listen();
    FigureView& figure = Offer(kOneBlock);
    // Press and release are sent with no tick between them, so both fall in one frame. The second
    // that follows gives any scale animation time to end.
    input().PointerDown(0, OnFigure(figure));
    input().PointerUp(0, OnFigure(figure));
    RunSeconds(world, 1);
    ExpectBackAtSpawn(figure);
    EXPECT_FLOAT_EQ(figure.transform().localScale().x, 0.75f);
}

// The finger jumps between two frames from off the field onto a cell that was never tested in
// this drag; the figure does not fit there, whatever mark the cell carries from an earlier scan.
TEST_F(DragAndDrop, AReleaseOnAnUntestedCellWhereTheFigureDoesNotFitIsRefused) {
    struct Case {
        const char* what;
        Vector2Int anchor;
        std::vector<Vector2Int> busy;
    };
    // Both cases play on one board that is not cleared in between. The busy count below is
    // compared with the current case alone, so a case with busy cells has to come last.
    const std::vector<Case> cases = {
        {"blocks beyond the last column", {3, 2}, {}},
        {"a block on a busy cell", {0, 4}, {{1, 4}}},
    };
    Play();
    Listen();
    FigureView& figure = Offer(kRowOfThree);
    FigureView& single = *pool().ActiveFigure()[kOneBlock];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Occupy(c.busy, 9);
        // What the supply's scan for a one-block figure leaves behind.
        CellView& anchor = cell(c.anchor.x, c.anchor.y);
        // Check() with the one-block figure marks the anchor as allowed, and ClearCells() removes
        // the checked mark but not that one. The cell then looks allowed although the row of three
        // does not fit, and the release must not go by that mark.
        field().Check(anchor, single);
        field().ClearCells();
        ASSERT_TRUE(anchor.IsAllowed());
        ASSERT_FALSE(anchor.IsChecked());

        Down(OnFigure(figure));
        // Keeps the path off the cells, so the release is the first time the anchor comes up in
        // this drag.
        MoveTo(OffTheField());
        Up(OverCell(c.anchor.x, c.anchor.y));
        ExpectBackAtSpawn(figure);
        EXPECT_EQ(BusyCells(), static_cast<int>(c.busy.size()));
        for (Vector2Int b : c.busy)
            EXPECT_EQ(cell(b.x, b.y).CellPower(), 9) << "a busy cell keeps its power";
    }
}

TEST_F(DragAndDrop, AReleaseOnAnUntestedCellWhereTheFigureFitsIsPlaced) {
    Play();
    Listen();
    FigureView& figure = Offer(kRowOfThree);
    Down(OnFigure(figure));
    MoveTo(OffTheField());
    // Columns 2 to 4 of row 0 are free, so the drop is accepted although no move tested the cell.
    // Columns 0 and 1 stay empty, hence the false in `raised`.
    Up(OverCell(2, 0));
    EXPECT_THAT(raised, ElementsAre(false));
    EXPECT_EQ(BusyCells(), 3);
}

TEST_F(DragAndDrop, NothingIsTakenBeforePlayOrWhileInputIsClosed) {
    Boot();
    Settle();
    FigureView& figure = *pool().ActiveFigure()[kOneBlock];
    // Shown by hand, so the drag has a visible figure to grab and a hidden one cannot be the
    // reason that nothing is taken.
    pool().ShowFigure(figure, field());
    Tick(30);
    DragOver(figure, {{2, 2}});
    EXPECT_EQ(BusyCells(), 0);
    EXPECT_EQ(figure.transform().localPosition(), figure.SpawnPosition());
}
