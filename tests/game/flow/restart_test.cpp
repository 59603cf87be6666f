// A restart from the game window, at any moment of a turn, starts a fresh attempt: the old
// attempt's pieces, rows in flight, volleys and tower steps reach nothing of the new one.
#include <gmock/gmock.h>

#include "game/config/running_config.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/combat/tower/upgrade_towers.hpp"
#include "support/board_fixture.hpp"
#include "support/run_seconds.hpp"

using test::RunSeconds;

namespace {

struct RestartMoment {
    const char* name;
    bool completesRow;  // the drop fills the far row, so its pieces fly to the towers
    int framesAfterDrop;
};

class InGameRestart : public test::BoardFixture,
                      public ::testing::WithParamInterface<RestartMoment> {
  protected:
    int Balance() { return world.Use<game::RunningConfig>().Balance().Balance(); }
    int StartPower() { return manager().Gameplay().UpgradeTowers().TowerPower(); }
    bool FieldEmpty() {
        for (const auto& column : field().Cells())
            for (const auto& c : column)
                if (c->IsBusy())
                    return false;
        return true;
    }
};

TEST_P(InGameRestart, LeavesNothingOfTheOldAttemptInTheNewOne) {
    const RestartMoment& m = GetParam();
    Play();
    // Strong towers: any volley that reached the new attempt would kill there and pay.
    for (const auto& tower : manager().Towers())
        tower->AddedPower(50);
    if (m.completesRow)
        Occupy({{1, 4}, {2, 4}, {3, 4}, {4, 4}}, 3);
    int balanceAtRestart = -1;
    gameWindow().RestartButton().OnClick.Subscribe([&] { balanceAtRestart = Balance(); });

    DragOver(Offer(kOneBlock), {{0, 4}});
    Tick(m.framesAfterDrop);
    engine::Ref<Level> old = level();
    Click(gameWindow().RestartButton());
    ASSERT_FALSE(old) << "the attempt was replaced";
    Level& fresh = level();
    EXPECT_TRUE(FieldEmpty()) << "the old attempt's pieces are gone at once";

    RunSeconds(world, kTurnSeconds + 2);
    EXPECT_TRUE(FieldEmpty());
    EXPECT_THAT(TowerPowers(), ::testing::Each(StartPower())) << "no row of the old attempt";
    EXPECT_EQ(fresh.CountDeathEmemies(), 0);
    for (const auto& enemy : fresh.TempEnemies())
        EXPECT_EQ(enemy->CurrentHp(), enemy->MaxHp()) << "no arrow of the old attempt";
    EXPECT_EQ(Balance(), balanceAtRestart) << "nothing paid after the restart";
    EXPECT_FALSE(fresh.LevelStarted());

    // The new attempt plays as any other.
    Click(gameWindow().PlayButton());
    Tick(30);
    DragOver(Offer(kOneBlock), {{0, 4}});
    RunSeconds(world, kTurnSeconds);
    EXPECT_EQ(fresh.TurnsCompleted(), 1);
    EXPECT_TRUE(raycast().IsCanTakeFigure());
}

// Tower k takes its step 0.1 × k s (6 frames) after the drop: every frame of the first 0.45 s
// is tried, then the rows' flights and the end of the enemies' step.
std::vector<RestartMoment> Moments() {
    static const char* const kFrameNames[] = {
        "frame00", "frame01", "frame02", "frame03", "frame04", "frame05", "frame06",
        "frame07", "frame08", "frame09", "frame10", "frame11", "frame12", "frame13",
        "frame14", "frame15", "frame16", "frame17", "frame18", "frame19", "frame20",
        "frame21", "frame22", "frame23", "frame24", "frame25", "frame26", "frame27"};
    std::vector<RestartMoment> moments;
    for (int f = 0; f < 28; ++f)
        moments.push_back({kFrameNames[f], false, f});
    moments.push_back({"rowWaitingToRise", true, 30});
    moments.push_back({"rowRising", true, 70});
    moments.push_back({"rowFlying", true, 100});
    moments.push_back({"afterTheEnemiesStep", false, 240});
    return moments;
}

INSTANTIATE_TEST_SUITE_P(Moments, InGameRestart, ::testing::ValuesIn(Moments()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
