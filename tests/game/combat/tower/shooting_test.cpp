// Volleys on the engine's clock: target order and reservation, the launch pauses, the end
// report and its place before the last damage, and volleys that launch nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "support/combat_fixture.hpp"

namespace {

using test::CombatFixture;
using test::EnemyBase;
using test::TowerView;

// Drives volleys by ticking the world by hand and watches the tower's `OnAllArrowsEndFlying` for
// their end. A test places enemies if it needs them, sets the power, which asks for that many
// arrows, and calls `TowerShooting`. `Volley` bundles these steps for tests that look only at the
// final health; the others tick themselves, because they check reservations, launch times or the
// supply while the volley is still under way.
class Shooting : public CombatFixture {
  protected:
    // Fires lane 0's tower with `power` and runs until its volley is down (or `limit` passes).
    int Volley(int power, double limit = 4) {
        Tower(0).SetTowerPower(power);
        int reports = 0;
        // The handler writes to a local by reference, so the connection must not outlive this
        // call. Declared after `reports`, the link is destroyed before it.
        engine::ScopedConnection link =
            Tower(0).OnAllArrowsEndFlying.Subscribe([&reports] { ++reports; });
        Shots(0).TowerShooting();
        // Ends after the whole tick that brought the report, so the last arrow's damage, which
        // follows the report, is already applied on return. A volley that never ends gives 0 once
        // `limit` has passed.
        for (double t = 0; t < limit && reports == 0; t += kTick)
            world.Tick(kTick);
        return reports;
    }
};

TEST_F(Shooting, ReservedHealthSendsEachArrowToTheNearestEnemyThatStillNeedsOne) {
    FillArrows();
    // Placed farthest first: the volley still serves the nearest first.
    EnemyBase& far = Simple(0, 6, 4);
    EnemyBase& near = Simple(0, 3, 2);
    world.Tick(kTick);
    // Five arrows of one damage each: two are reserved for `near` (2 - 2 = 0) and the other three
    // go to `far` (4 - 3 = 1).
    ASSERT_EQ(Volley(5), 1);
    EXPECT_FALSE(near.IsAlive());
    EXPECT_EQ(near.CurrentHp(), 0);
    EXPECT_TRUE(far.IsAlive());
    EXPECT_EQ(far.CurrentHp(), 1);
}

TEST_F(Shooting, AnOverdrawnReserveFromAnEarlierVolleyPassesTheFirstArrowOn) {
    FillArrows();
    EnemyBase& first = Simple(0, 3, 3);
    EnemyBase& second = Simple(0, 6, 3);
    // The reserve is below zero while the real health is still 3. The only arrow therefore skips
    // `first` and takes `second` from 3 to 2.
    first.SetTempHp(-1);
    world.Tick(kTick);
    ASSERT_EQ(Volley(1), 1);
    EXPECT_EQ(first.CurrentHp(), 3);
    EXPECT_EQ(second.CurrentHp(), 2);
}

TEST_F(Shooting, TheEndReportComesBeforeTheLastArrowsDamage) {
    FillArrows();
    EnemyBase& enemy = Simple(0, 4, 5);
    world.Tick(kTick);
    Tower(0).SetTowerPower(3);
    // No health here can be -100, so a report that never came fails the check below.
    int healthAtReport = -100;
    engine::ScopedConnection link =
        Tower(0).OnAllArrowsEndFlying.Subscribe([&] { healthAtReport = enemy.CurrentHp(); });
    Shots(0).TowerShooting();
    Run(0.5);
    // All three reserved while launching: 5 - 3.
    EXPECT_EQ(enemy.TempHp(), 2);
    Run(1.5);
    // Two of the three arrows have done their damage when the report comes, 5 - 2 = 3; the third
    // then brings the health to 2.
    EXPECT_EQ(healthAtReport, 3);
    EXPECT_EQ(enemy.CurrentHp(), 2);
    // Set from the health before the last arrow landed.
    EXPECT_EQ(enemy.TempHp(), 2);
}

TEST_F(Shooting, TwelveArrowsToAnEmptyLaneFlyToTheWallWithShrinkingPauses) {
    FillArrows();
    Tower(0).SetTowerPower(12);
    int reports = 0;
    engine::ScopedConnection link = Tower(0).OnAllArrowsEndFlying.Subscribe([&] { ++reports; });
    std::vector<double> launches;
    std::vector<float> landedZ;
    const auto& arrows = Shots(0).Arrows();
    // Sized once from the filled list; `look` would index past its end if arrows were added later.
    std::vector<bool> wasFlying(arrows.size(), false);
    // Compares each arrow with the previous look: a change to flying records a launch time, a
    // change from flying records where it came down.
    auto look = [&] {
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            bool now = arrows[i]->IsFlying();
            if (now && !wasFlying[i])
                launches.push_back(world.time().TimeExact());
            if (!now && wasFlying[i])
                landedZ.push_back(arrows[i]->transform().position().z);
            wasFlying[i] = now;
        }
    };
    // Millisecond frames, so that pauses 0.01 s apart come out apart.
    constexpr double kFine = 0.001;
    Shots(0).TowerShooting();
    // Looks once before the first tick, so that a launch made inside the call is not dated a frame
    // late.
    look();
    for (int frame = 0; frame < 3000; ++frame) {
        world.Tick(kFine);
        look();
    }
    ASSERT_EQ(launches.size(), 12u);
    // Eleven pauses lie between twelve launches. They add up to 1.07 s, which leaves the rest of
    // the 3 s for the last flights.
    const std::vector<double> pauses = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.09, 0.08};
    for (std::size_t i = 0; i < pauses.size(); ++i)
        EXPECT_NEAR(launches[i + 1] - launches[i], pauses[i], 1.5 * kFine)
            << "after arrow " << i + 1;
    EXPECT_EQ(reports, 1);
    // Down at the wall, within the aim's spread.
    ASSERT_EQ(landedZ.size(), 12u);
    const float wallZ = combat.wall->transform().position().z;
    for (float z : landedZ)
        EXPECT_NEAR(z, wallZ, 2.01f);
}

TEST_F(Shooting, AVolleyThatLaunchesNothingStillReportsItsEndOnTheNextFrame) {
    struct Case {
        const char* what;
        int power;
        bool withArrows;
    };
    for (const Case& c :
         {Case{"power 0", 0, true}, Case{"power -3", -3, true}, Case{"no arrows yet", 5, false}}) {
        SCOPED_TRACE(c.what);
        TowerView& tower = Tower(c.withArrows ? 1 : 2);
        if (c.withArrows) {
            FillArrows();
        } else {
            // The supply has to stop before the list is cleared, or it would go on adding arrows.
            tower.StopSpawnedArrows();
            tower.Shooting().Arrows().clear();
        }
        tower.SetTowerPower(c.power);
        int reports = 0;
        engine::ScopedConnection link = tower.OnAllArrowsEndFlying.Subscribe([&] { ++reports; });
        tower.Shooting().TowerShooting();
        // The report is not raised inside the call but by the next tick, and only once.
        EXPECT_EQ(reports, 0);
        world.Tick(kTick);
        EXPECT_EQ(reports, 1);
        Run(0.5);
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(Shooting, TheSupplyPausesForAVolleyAndMakesTheRestAfterIt) {
    Run(1.5);
    const std::size_t made = Shots(0).Arrows().size();
    ASSERT_LT(made, 99u);
    // About 31 arrows exist after 1.5 s (1 + 1.5 * 20), so a power of 50 asks for more than the
    // list holds.
    Tower(0).SetTowerPower(50);
    Shots(0).TowerShooting();
    Run(0.5);
    EXPECT_FALSE(Tower(0).IsSpawningArrows());
    // A running supply would have added about ten arrows in this half second.
    EXPECT_EQ(Shots(0).Arrows().size(), made);
    Run(3);
    // Every arrow of the list flew, then the supply went on to the full 99.
    Run(5);
    EXPECT_EQ(Shots(0).Arrows().size(), 99u);
    EXPECT_FALSE(Tower(0).IsSpawningArrows());
}

TEST_F(Shooting, TurnedOffArrowsStopWithoutLandingOrHurting) {
    FillArrows();
    EnemyBase& enemy = Simple(0, 4, 10);
    world.Tick(kTick);
    Tower(0).SetTowerPower(5);
    Shots(0).TowerShooting();
    Run(0.6);
    Shots(0).TurnOffArrows();
    Run(2);
    EXPECT_EQ(enemy.CurrentHp(), 10);
    for (const auto& arrow : Shots(0).Arrows())
        EXPECT_FALSE(arrow->gameObject().activeSelf());
}

}  // namespace
