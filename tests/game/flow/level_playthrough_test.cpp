// The shipped levels played through the engine's input by a plain strategy a new player might
// follow: while the first-play lesson runs, each figure goes where the finger shows; after it,
// each offered figure goes where it completes the most rows, else as near the towers as it fits.
// The first level must be won that way whatever the seed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "game/board/cells/cell_view.hpp"
#include "game/config/running_config.hpp"
#include "game/config/statistics.hpp"
#include "game/publishing/rate_us_manager.hpp"
#include "game/publishing/rate_us_pop_up.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/victory_window.hpp"
#include "support/board_fixture.hpp"

namespace {

class Playthrough : public test::BoardFixture {
  public:
    // Rows the figure would fill with this anchor, or -1 when it does not fit.
    int RowsFilled(const CellView& anchor, const FigureView& figure) {
        if (!field().Fits(anchor, figure))
            return -1;
        const Vector2Int size = field().SizeField();
        int rows = 0;
        for (int y = 0; y < size.y; ++y) {
            bool full = true;
            for (int x = 0; x < size.x && full; ++x) {
                bool covered = cell(x, y).IsBusy();
                for (Vector2Int b : figure.FigurePositions())
                    covered = covered || (anchor.Coordinate().x + b.x == x &&
                                          anchor.Coordinate().y + b.y == y);
                full = covered;
            }
            rows += full;
        }
        return rows;
    }
    // Plays the loaded level until it is decided; false when a turn never ends. `everyStep`
    // runs before each frame or drop of the player's.
    bool PlayLevel(const std::function<void()>& everyStep = {}) {
        for (int guard = 0; guard < 60 * 60 * 10; ++guard) {
            if (level().IsWinLevel() || level().IsLoseLevel())
                return true;
            if (everyStep)
                everyStep();
            if (!raycast().IsCanTakeFigure() || !Offered()) {
                Tick();
                continue;
            }
            FigureView& figure = *Offered();
            if (auto lesson = world.FindFirstObjectOfType<TutorialController>()->TargetCell()) {
                DragOver(figure, {*lesson});
                continue;
            }
            const CellView* best = nullptr;
            int bestRows = -1;
            for (const auto& column : field().Cells())
                for (const auto& c : column) {
                    const int rows = RowsFilled(*c, figure);
                    if (rows > bestRows || (rows == bestRows && rows >= 0 &&
                                            c->Coordinate().y < best->Coordinate().y)) {
                        best = c.Get();
                        bestRows = rows;
                    }
                }
            if (!best)
                return false;
            const Vector2Int at = best->Coordinate();
            DragOver(figure, {at});
        }
        return false;
    }

    // Before play: every upgrade the money buys, tower power first.
    void BuyUpgrades() {
        auto& upgrades = manager().Gameplay().UpgradeTowers();
        auto& balance = world.Use<game::RunningConfig>().Balance();
        for (int i = 0; i < 20; ++i) {
            if (balance.Balance() >= upgrades.PriceUpgradeTowerPower() &&
                upgrades.TowerPower() < 99)
                Click(gameWindow().UpgradeTowerPowerButton());
            else if (balance.Balance() >= upgrades.PriceUpgradeMoneyForEnemies())
                Click(gameWindow().UpgradeMoneyButton());
            else
                break;
            Tick(31);
        }
    }
    // One level from its load to the press that loads the next; false when a turn hangs.
    bool PlayOutcome(bool buy) {
        Settle();
        if (buy && Statistics::PlayerLevel() != 1)
            BuyUpgrades();
        Click(gameWindow().PlayButton());
        Tick(30);
        if (!PlayLevel())
            return false;
        Settle();
        last = {level().IsWinLevel(), level().TurnsCompleted(), level().CountDeathEmemies(),
                level().CountEnemiesOnLevel()};
        if (level().IsWinLevel()) {
            // Every third victory asks for a rating first.
            if (auto* rate = world.FindFirstObjectOfType<Nimbrel::Scripts::RateUsManager>())
                if (auto* popUp = rate->CurrentPopUp())
                    Click(popUp->CloseButton());
            Settle();
            Click(ui().VictoryWindow().ContinueButton());
        } else {
            Click(ui().LosingWindow().RestartButton());
        }
        return true;
    }
    struct Outcome {
        bool won;
        int turns, kills, total;
    } last{};
};

class FirstLevel : public Playthrough, public ::testing::WithParamInterface<int> {};

TEST_P(FirstLevel, IsWonByANewPlayer) {
    Boot();
    world.random().Seed(static_cast<std::uint64_t>(GetParam()));
    Settle();
    Click(gameWindow().PlayButton());
    Tick(30);
    ASSERT_TRUE(PlayLevel()) << "a turn never ended";
    EXPECT_TRUE(level().IsWinLevel())
        << "lost after " << level().TurnsCompleted() << " turns with "
        << level().CountDeathEmemies() << " of " << level().CountEnemiesOnLevel() << " killed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstLevel, ::testing::Range(1, 11));

// Each outcome from a fresh store; returns the victories among `outcomes`.
int Victories(Playthrough& game, bool buy, int outcomes) {
    int won = 0;
    for (int i = 0; i < outcomes; ++i) {
        EXPECT_TRUE(game.PlayOutcome(buy)) << "a turn never ended";
        won += game.last.won;
    }
    return won;
}

// A player who buys upgrades gets through the first ten levels, the harder fifth and tenth
// among them, with a loss or two on the way...
TEST_F(Playthrough, BuyingUpgradesClearsTheFirstTenLevels) {
    Boot();
    world.random().Seed(3);
    Victories(*this, true, 12);
    EXPECT_GT(Statistics::PlayerLevel(), 10);
}

// ...and so does one who never buys: upgrades help, they are not needed to get on.
TEST_F(Playthrough, WithoutUpgradesTheFirstTenLevelsStillGiveWay) {
    Boot();
    world.random().Seed(3);
    Victories(*this, false, 12);
    EXPECT_GT(Statistics::PlayerLevel(), 10);
    EXPECT_EQ(manager().Gameplay().UpgradeTowers().TowerPower(), 8) << "nothing was bought";
}

// The victory counts up what the kills of the level paid, quickly at first and then settling.
TEST_F(Playthrough, TheVictoryCountsUpTheMoneyTheLevelEarnedEasingOut) {
    Boot();
    world.random().Seed(1);
    Settle();
    auto& balance = world.Use<game::RunningConfig>().Balance();
    const int before = balance.Balance();
    Click(gameWindow().PlayButton());
    Tick(30);
    ASSERT_TRUE(PlayLevel());
    ASSERT_TRUE(level().IsWinLevel());
    const int earned = balance.Balance() - before;
    ASSERT_GT(earned, 0);
    std::vector<int> shown;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        const std::string text = ui().VictoryWindow().EarnedText().text();
        ASSERT_EQ(text.front(), '+');
        shown.push_back(std::stoi(text.substr(1)));
        Tick();
    }
    EXPECT_EQ(shown.back(), earned);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "it only counts up";
    const auto start = std::find_if(shown.begin(), shown.end(), [](int v) { return v > 0; });
    ASSERT_NE(start, shown.end());
    const auto quarter = static_cast<std::ptrdiff_t>(UI::VictoryWindow::kCountSeconds * 60 / 4);
    ASSERT_LT(quarter, shown.end() - start);
    EXPECT_GT(*(start + quarter), earned * 2 / 5) << "eased: well past a quarter after a quarter";
    EXPECT_LT(*(start + quarter), earned);
}

// A tower kept at power 0 while the others are out of reach loses the level; the losing window
// names the one that fell by its place on the screen and marks that place on its row of towers.
TEST_F(Playthrough, TheLosingWindowNamesTheTowerThatFellWhereThePlayerSeesIt) {
    Play();
    world.random().Seed(2);
    // The first tower of the list: at one end of the row, so a mirrored name would be wrong.
    ASSERT_TRUE(PlayLevel([this] {
        for (std::size_t i = 0; i < manager().Towers().size(); ++i)
            manager().Towers()[i]->SetTowerPower(i == 0 ? 0 : 99);
    }));
    ASSERT_TRUE(level().IsLoseLevel());
    ASSERT_EQ(level().FallenTower(), 0);
    const auto& towers = manager().Towers();
    const auto screenX = [&](std::size_t i) {
        return engine::Camera::main(world)->WorldToScreenPoint(towers[i]->transform().position()).x;
    };
    int fromLeft = 0;
    for (std::size_t i = 1; i < towers.size(); ++i)
        fromLeft += screenX(i) < screenX(0);
    ASSERT_TRUE(fromLeft == 0 || fromLeft == 4) << "the first tower stands at an end of the row";
    Settle();
    const UI::LosingWindow& losing = ui().LosingWindow();
    EXPECT_EQ(losing.FallenText().text(), UI::LosingWindow::FallenWords(fromLeft, 5));
    const engine::Transform& row = *losing.transform().Find("Card")->Find("Towers");
    ASSERT_EQ(row.children().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const engine::Color c =
            row.children()[i]->gameObject().GetComponent<engine::Text>()->color();
        EXPECT_EQ(c == content.ui.colours.badge, static_cast<int>(i) == fromLeft) << "icon " << i;
    }
}

TEST(LosingWords, NameTheTowerByItsPlaceInTheRow) {
    struct Case {
        int column, count;
        const char* words;
    };
    const Case cases[] = {
        {0, 5, "THE LEFT TOWER FELL"},
        {1, 5, "TOWER 2 FROM THE LEFT FELL"},
        {2, 5, "THE MIDDLE TOWER FELL"},
        {3, 5, "TOWER 4 FROM THE LEFT FELL"},
        {4, 5, "THE RIGHT TOWER FELL"},
        {2, 4, "TOWER 3 FROM THE LEFT FELL"},
        {-1, 5, ""},
        {5, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI::LosingWindow::FallenWords(c.column, c.count), c.words)
            << c.column << " of " << c.count;
}

}  // namespace
