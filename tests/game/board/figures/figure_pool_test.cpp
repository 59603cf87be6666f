/*
 * Checks how the pool picks and shows figures. LeaveFree() shapes the free cells of a running
 * board; GetFigure() then prepares a hidden candidate that fits, while ShowFigure() puts a figure
 * on offer. Draws are compared by index in the pool, which is taken to match the order of the
 * content's list.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/board_fixture.hpp"

using test::BoardFixture;
using ::testing::Each;
using ::testing::UnorderedElementsAre;

namespace {

class Supply : public BoardFixture {
  protected:
    // Every cell busy except the listed ones.
    void LeaveFree(const std::vector<Vector2Int>& free) {
        // Filling first and freeing afterwards gives the same pattern of busy cells whatever was
        // on the field before.
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < field().SizeField().y; ++y)
                cell(x, y).ActiveFigureInCell(1);
        for (Vector2Int c : free)
            cell(c.x, c.y).DeactivateFigureInCell();
    }
    // Matches by address, so equal shapes stay distinct. A figure from elsewhere gives the pool's
    // size, which is no valid index.
    std::size_t IndexOf(const FigureView& figure) {
        const auto& all = pool().ActiveFigure();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].Get() == &figure)
                return i;
        return all.size();
    }
    // Empty draws are skipped, so a field where nothing fits yields an empty set.
    std::set<std::size_t> Draws(int n) {
        std::set<std::size_t> drawn;
        for (int i = 0; i < n; ++i)
            if (FigureView* f = pool().GetFigure(field()).Get())
                drawn.insert(IndexOf(*f));
        return drawn;
    }
    // These indices come from the content but are compared with pool indices, which holds while
    // instance i is made from template i.
    std::set<std::size_t> OneBlockFigures() {
        std::set<std::size_t> singles;
        for (std::size_t i = 0; i < content.board.figures.size(); ++i)
            if (content.board.figures[i].shape.CoordinateFigure().size() == 1)
                singles.insert(i);
        return singles;
    }
};

}  // namespace

TEST_F(Supply, OneInstancePerTemplateAllHiddenBeforePlay) {
    Boot();
    ASSERT_EQ(pool().ActiveFigure().size(), content.board.figures.size());
    for (const auto& f : pool().ActiveFigure()) {
        EXPECT_FALSE(f->gameObject().activeSelf());
        EXPECT_EQ(f->transform().parent()->gameObject().name(), "FigureParent");
    }
}

TEST_F(Supply, TheTutorialFiguresFitTheirCellsOfAFreshField) {
    Boot();
    const auto& figures = pool().ActiveFigure();
    EXPECT_TRUE(field().Fits(cell(2, 1), *figures[FigurePool::kFirstTutorialFigure]));
    EXPECT_TRUE(field().Fits(cell(4, 1), *figures[FigurePool::kSecondTutorialFigure]));
}

TEST_F(Supply, WhereOnlySingleBlocksFitOnlySingleBlocksAreDrawn) {
    Play();
    LeaveFree({{0, 0}, {2, 2}, {4, 4}});
    // The sets must match both ways: a figure that does not fit adds an index, and a one-block
    // figure missed in all 200 draws leaves one out.
    EXPECT_EQ(Draws(200), OneBlockFigures()) << "every fitting figure, and only those";
}

TEST_F(Supply, TheNextFigureIsPreparedHiddenAtItsSpawnSpot) {
    Play();
    engine::Ref<FigureView> next = pool().GetFigure(field());
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->gameObject().activeSelf());
    EXPECT_EQ(next->transform().localPosition(), next->SpawnPosition());
    EXPECT_EQ(next->transform().localScale().x, 0.0f);
}

TEST_F(Supply, WithNothingFittingAtTheDropTheShowDrawsAgain) {
    Play();
    LeaveFree({});
    EXPECT_FALSE(pool().GetFigure(field())) << "no candidate on a full field";

    // Still full when it is shown: any figure.
    FigureView& any = pool().ShowFigure({}, field());
    Tick(30);
    EXPECT_TRUE(any.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(any.transform().localScale().x, 0.75f);

    // A row has been released meanwhile: a figure that fits now.
    pool().NextLevel();
    for (int x = 0; x < 5; ++x)
        cell(x, 0).DeactivateFigureInCell();
    cell(2, 0).ActiveFigureInCell(1);  // only pairs or singles fit in what is left of row 0
    FigureView& fitting = pool().ShowFigure({}, field());
    bool fits = false;
    // All other rows are full, so anchors are tried in row 0 only.
    for (int x = 0; x < 5; ++x)
        fits = fits || field().Fits(cell(x, 0), fitting);
    EXPECT_TRUE(fits);
}

TEST_F(Supply, NextLevelHidesTheOfferedFigure) {
    Play();
    // Without a figure on offer here, the check after NextLevel() would prove nothing.
    ASSERT_NE(Offered(), nullptr);
    pool().NextLevel();
    EXPECT_EQ(Offered(), nullptr);
}
