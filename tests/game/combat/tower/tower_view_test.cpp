// Towers on the engine's clock: power and its label, the arrow supply, contact with walking
// enemies, the fights and what an enemy's death releases.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/fx/animator.hpp"
#include "game/ui/world_label.hpp"
#include "support/combat_fixture.hpp"

namespace {

using test::CombatFixture;
using test::EnemyBase;
using test::TowerView;

// Puts enemies in front of towers and runs the clock through contact, fight and release.
// `WalkToTower` steps an enemy up its lane until `HeldAt` names a tower; from then on
// `Tower::Enemy` points back at it, and either `Moving` on the enemy or `Attack` on the tower
// starts a fight that ends within about two seconds. Tests that loop over cases move to another
// lane for each, because broken towers and surviving enemies stay behind. The remaining tests
// cover the power label, the arrow supply and the wall's limited set of hit effects.
class Towers : public CombatFixture {
  protected:
    std::string Label(TowerView& tower) {
        return tower.gameObject().GetComponent<UI::WorldLabel>()->Text().text();
    }
    // Walks the enemy up its lane a step at a time until a tower holds it.
    void WalkToTower(EnemyBase& enemy) {
        // Ten steps are only a bound: an enemy that is never held ends the loop and fails the
        // caller's assertion instead of hanging. One that is already held does not move.
        for (int step = 0; step < 10 && !enemy.HeldAt(); ++step) {
            enemy.Moving();
            Run(1.6);
        }
    }
};

TEST_F(Towers, AddedPowerStopsAt99AndHasNoFloor) {
    struct Case {
        int power, added, expected;
    };
    // 95 + 10 = 105 is cut to 99, while 3 - 5 goes through as -2; the label follows the stored
    // power in both cases.
    for (const Case& c : {Case{95, 10, 99}, Case{3, -5, -2}, Case{98, 1, 99}, Case{99, 0, 99}}) {
        Tower(0).SetTowerPower(c.power);
        Tower(0).AddedPower(c.added);
        EXPECT_EQ(Tower(0).TowerPower(), c.expected) << c.power << " + " << c.added;
        EXPECT_EQ(Label(Tower(0)), std::to_string(c.expected));
    }
}

TEST_F(Towers, TheSupplyMakesAnArrowAtOnceThenOneEvery20thOfASecondUpTo99) {
    // The fixture ran the first frame: the first arrow is there at once.
    EXPECT_EQ(Shots(0).Arrows().size(), 1u);
    Run(1);
    EXPECT_NEAR(static_cast<double>(Shots(0).Arrows().size()), 21, 1);
    Run(3.8);
    // After 4.8 s there are about 1 + 4.8 * 20 = 97 arrows. The 98 that follow the first need 4.9
    // s, so the list is full at 5 s.
    EXPECT_LT(Shots(0).Arrows().size(), 99u);
    Run(0.2);
    EXPECT_EQ(Shots(0).Arrows().size(), 99u);
    EXPECT_FALSE(Tower(0).IsSpawningArrows());
    for (const auto& arrow : Shots(0).Arrows())
        EXPECT_FALSE(arrow->gameObject().activeSelf());
}

TEST_F(Towers, AnEnemyWalkingUpItsLaneHaltsInContactAndThenFightsInsteadOfStepping) {
    Tower(0).SetTowerPower(10);
    Tower(0).ActiveText();
    EnemyBase& enemy = Simple(0, 4, 3);
    WalkToTower(enemy);
    ASSERT_EQ(enemy.HeldAt(), &Tower(0));
    EXPECT_EQ(Tower(0).Enemy(), &enemy);
    const engine::Vec3 halted = enemy.transform().position();
    // On a held enemy `Moving` starts the fight instead of a step: the position stays, the attack
    // plays once, and the tower pays the enemy's health, 10 - 3 = 7.
    enemy.Moving();
    Run(2.1);
    EXPECT_EQ(enemy.transform().position(), halted);
    EXPECT_EQ(enemy.EnemyAnimator().TriggerCount("Attack"), 1);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(Tower(0).TowerPower(), 7);
    EXPECT_EQ(Tower(0).Enemy(), nullptr);
}

TEST_F(Towers, AFightIsWonOnlyByMorePowerThanHealth) {
    struct Case {
        const char* what;
        bool bomber;
        int power, health;
        bool broken, enemyDies;
        // A lost fight leaves the stored power as it was: both ties end with 4 here while the
        // label shows 0.
        int powerAfter;
        const char* label;
        const char* logLine;
    };
    // A tie breaks the tower whatever the enemy is, but only the bomber dies with it; the simple
    // enemy survives.
    const Case cases[] = {
        {"10 beats a bomber of 4", true, 10, 4, false, true, 6, "6", "6 = 10 - 4"},
        {"4 ties a bomber of 4", true, 4, 4, true, true, 4, "0", "0 = 4 - 4"},
        {"4 ties a simple enemy of 4", false, 4, 4, true, false, 4, "0", "0 = 4 - 4"},
    };
    int lane = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TowerView& tower = Tower(lane);
        tower.SetTowerPower(c.power);
        tower.ActiveText();
        EnemyBase& enemy = c.bomber ? Bomber(lane, 4, c.health) : Simple(lane, 4, c.health);
        WalkToTower(enemy);
        ASSERT_EQ(tower.Enemy(), &enemy);
        // Witness for the check at the end of the case: an explosion reaching it would lower its
        // 50 health.
        EnemyBase& neighbour = Simple(lane, 2.2f, 50);
        int losses = 0;
        engine::ScopedConnection link = tower.OnLoseLevel.Subscribe([&] { ++losses; });
        engine::LogCapture log;
        // The fight's line is logged during the run below, so the level must drop to Info before
        // `Attack`. It is set to Warning right after, since the setting is shared and would carry
        // over into later cases and tests.
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        tower.Attack();
        Run(2.1);
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        EXPECT_TRUE(log.Contains(c.logLine));
        EXPECT_EQ(tower.IsBroken(), c.broken);
        EXPECT_EQ(losses, c.broken ? 1 : 0);
        EXPECT_EQ(enemy.IsAlive(), !c.enemyDies);
        EXPECT_EQ(tower.TowerPower(), c.powerAfter);
        EXPECT_EQ(Label(tower), c.label);
        // A bomber that dies in a fight does not explode.
        Run(0.3);
        EXPECT_EQ(neighbour.CurrentHp(), 50);
        EXPECT_FALSE(enemy.EnemyAnimator().applyRootMotion());
        ++lane;
    }
}

TEST_F(Towers, AFightWhoseEnemyDiedDuringTheWaitDoesNothing) {
    Tower(0).SetTowerPower(3);
    Tower(0).ActiveText();
    EnemyBase& enemy = Simple(0, 4, 8);
    WalkToTower(enemy);
    ASSERT_EQ(Tower(0).Enemy(), &enemy);
    int losses = 0;
    engine::ScopedConnection link = Tower(0).OnLoseLevel.Subscribe([&] { ++losses; });
    Tower(0).Attack();
    Run(1);
    // The enemy dies halfway through the wait. With power 3 against health 8 the tower would have
    // lost, so a fight that still took effect would show as a break. The further 1.2 s carry the
    // clock past the moment it would have been settled.
    enemy.TakeDamage(8, false);
    Run(1.2);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(Tower(0).IsBroken());
    EXPECT_EQ(Tower(0).TowerPower(), 3);
    EXPECT_EQ(Label(Tower(0)), "3");
    EXPECT_EQ(enemy.CurrentHp(), 0);
}

TEST_F(Towers, TheLastEnemyToTouchIsHeldAndEitherOnesDeathReleasesTheTower) {
    for (int dying = 0; dying < 2; ++dying) {
        SCOPED_TRACE(dying == 0 ? "the first dies" : "the second dies");
        TowerView& tower = Tower(dying);
        EnemyBase& first = Simple(dying, 4, 5);
        WalkToTower(first);
        EnemyBase& second = Simple(dying, 4, 5);
        WalkToTower(second);
        ASSERT_EQ(tower.Enemy(), &second);
        (dying == 0 ? first : second).TakeDamage(5, false);
        // The tower lets go even when the one that died is not the one it holds: in the first
        // round `second` is still alive here.
        EXPECT_EQ(tower.Enemy(), nullptr);
    }
}

TEST_F(Towers, AnEnemysDeathReleasesTheTowerOnlyInTheLifeItTouchedIt) {
    EnemyBase& enemy = Simple(0, 4, 2);
    WalkToTower(enemy);
    ASSERT_EQ(Tower(0).Enemy(), &enemy);
    const std::size_t handlers = enemy.OnDeath.Count();
    enemy.TakeDamage(2, false);
    // One handler fewer after the death: the link made by the contact is gone, so a later life of
    // the same object no longer reaches this tower.
    EXPECT_EQ(enemy.OnDeath.Count(), handlers - 1);

    // A new enemy holds the tower; the old one, hidden meanwhile and reused in another lane,
    // dies far away.
    EnemyBase& holder = Simple(0, 4, 5);
    WalkToTower(holder);
    ASSERT_EQ(Tower(0).Enemy(), &holder);
    EnemyBase& reused = Simple(3, 6, 1);
    // The rest of the test means something only if the dead enemy's object is the one handed out
    // again.
    ASSERT_EQ(&reused, &enemy);
    reused.TakeDamage(1, false);
    EXPECT_EQ(Tower(0).Enemy(), &holder);
}

TEST_F(Towers, TheWallShowsAHitEffectOnlyWhileOneOfItsEffectsIsFree) {
    auto shownHits = [&] {
        int n = 0;
        world.scenes().ForEachScene([&](const engine::Scene& scene) {
            // `rfind` limited to position 0 is a prefix test, so numbered or suffixed names count
            // too.
            for (const engine::GameObject* root : scene.rootObjects())
                n += root->name().rfind("WallHit", 0) == 0 && root->activeSelf() ? 1 : 0;
        });
        return n;
    };
    Run(0.5);
    const auto& arrows = Shots(0).Arrows();
    // Half a second of supply gives about 11 arrows (1 + 0.5 * 20), enough for the indices up to 9
    // used below.
    ASSERT_GE(arrows.size(), 10u);
    const engine::Vec3 wall = combat.wall->transform().position();
    auto dropArrows = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            // Moved before being activated, so the arrow does not come alive at its old place. The
            // offset of 0.1 per index keeps the arrows apart; the contact is noticed on the next
            // tick.
            arrows[i]->transform().SetPosition(wall + engine::Vec3{0, 0, 0.1f * i});
            arrows[i]->gameObject().SetActive(true);
        }
    };
    const int effects = content.combat.wall.hitEffects;
    // The counts below are worked out for five effects, so other content stops the test here.
    ASSERT_EQ(effects, 5);
    dropArrows(0, 3);
    world.Tick(kTick);
    EXPECT_EQ(shownHits(), 3);
    dropArrows(3, 10);  // seven more while three are busy: two of them show
    world.Tick(kTick);
    EXPECT_EQ(shownHits(), 5);
    // The ten arrows are still active at the wall, yet no effect returns once the shown ones run
    // out: an arrow counts when it arrives, not while it stays.
    Run(content.combat.wall.hitEffect.duration + 0.1);
    EXPECT_EQ(shownHits(), 0);
    for (const auto& arrow : arrows)
        arrow->gameObject().SetActive(false);
    // This tick lets the wall see the arrows gone, so that arrow 0 counts as a new arrival.
    world.Tick(kTick);
    dropArrows(0, 1);
    world.Tick(kTick);
    EXPECT_EQ(shownHits(), 1);
}

}  // namespace
