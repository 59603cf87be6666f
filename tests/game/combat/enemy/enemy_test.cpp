// Enemies on the engine's clock: health stages, overkill, the hit animation once per turn, the
// reserve, steps, both death sequences and the bomber's blast.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/fx/animator.hpp"
#include "support/combat_fixture.hpp"

namespace {

using test::CombatFixture;
using test::EnemyBase;

class Enemies : public CombatFixture {
  protected:
    // Reads the stored main colour and not the drawn one, which a hit's flash changes for a
    // moment.
    engine::Color Colour(EnemyBase& enemy) {
        return enemy.EnemyMeshRenderer().material().GetColor(engine::Material::kMainColor);
    }
    // Uses at(), so a stage outside the table throws instead of reading past its end.
    engine::Color StageColour(int stage) {
        return sceneData().HealthColor().at(static_cast<std::size_t>(stage));
    }
};

TEST_F(Enemies, ColourAndSizeFollowTheHealthStage) {
    struct Case {
        int maxHp, damage;
        std::optional<int> stage;  // none: the placement look stays
    };
    // Health left after each hit: 9 of 10 keeps the placement look, 8 gives stage 1, 7 stage 2 and
    // 1 stage 5. Exactly 0 also gives stage 5, while 5 hit for 8 ends at -3 and changes nothing.
    const Case cases[] = {{10, 1, std::nullopt}, {10, 2, 1}, {10, 3, 2}, {10, 9, 5}, {1, 1, 5},
                          {5, 8, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxHp << " hit for " << c.damage);
        EnemyBase& enemy = Simple(0, 5, c.maxHp);
        const float placedScale = enemy.ModelTransform().localScale().x;
        enemy.TakeDamage(c.damage, false);
        Run(0.3);
        // With no new stage the colour is compared with entry 0 of the table, which is also the
        // colour an enemy is placed with. The scale has no such match, so it is compared with the
        // one read before the hit.
        int stage = c.stage.value_or(0);
        EXPECT_EQ(Colour(enemy), StageColour(stage));
        if (enemy.IsAlive()) {
            float scale = c.stage ? sceneData().HealthScale().at(static_cast<std::size_t>(stage))
                                  : placedScale;
            EXPECT_FLOAT_EQ(enemy.ModelTransform().localScale().x, scale);
        }
        // Returns the enemy to the pool, so the next case does not find it standing on the same
        // spot.
        enemy.DeactivateEnemy();
    }
}

TEST_F(Enemies, OverkillShowsTheNegativeHealthAndDiesOnce) {
    EnemyBase& enemy = Simple(0, 5, 2);
    int deaths = 0;
    // The handler refers to the local counter. The link is declared after it and so is destroyed
    // first, which ends the subscription while the counter still exists.
    engine::ScopedConnection link = enemy.OnDeath.Subscribe([&](EnemyBase&) { ++deaths; });
    enemy.TakeDamage(5, false);
    EXPECT_EQ(enemy.EnemyHealthText().text(), "-3");
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_FALSE(enemy.EnemyHealthText().gameObject().activeSelf());
    EXPECT_FALSE(enemy.EnemyCollider().enabled());
    // A dead enemy still loses health, from -3 to -7, but its death is not announced a second
    // time.
    enemy.TakeDamage(4, false);
    EXPECT_EQ(enemy.CurrentHp(), -7);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Enemies, OneHitAnimationPerTurnAndNoneForTowerDamage) {
    EnemyBase& enemy = Simple(0, 8, 20);
    auto hits = [&] { return enemy.EnemyAnimator().TriggerCount("Hit"); };
    enemy.TakeDamage(1, false);
    enemy.TakeDamage(1, false);
    EXPECT_EQ(hits(), 1);
    // Moving() starts a new turn and allows one more hit animation. The tower damage that follows
    // must not use it up: the next arrow still plays it.
    enemy.Moving();
    enemy.TakeDamage(1, true);
    EXPECT_EQ(hits(), 1);
    enemy.TakeDamage(1, false);
    EXPECT_EQ(hits(), 2);
}

TEST_F(Enemies, TheReserveHoldsAtZeroAndIsOverdrawnBelowIt) {
    struct Case {
        int tempHp;
        bool result;
        int after;
    };
    // The reserve drops by the damage whatever the answer is. The answer is true as long as the
    // result is not below zero: 1 - 1 = 0 holds, 0 - 1 = -1 does not.
    for (const Case& c : {Case{1, true, 0}, Case{0, false, -1}, Case{-1, false, -2}}) {
        EnemyBase& enemy = Simple(0, 5, 5);
        enemy.SetTempHp(c.tempHp);
        EXPECT_EQ(enemy.CheckingAlivedEnemy(1), c.result) << c.tempHp;
        EXPECT_EQ(enemy.TempHp(), c.after);
        enemy.DeactivateEnemy();
    }
}

TEST_F(Enemies, AStepGoesToTheMarkerInOneAndAHalfSeconds) {
    EnemyBase& enemy = Simple(0, 8, 5);
    const engine::Vec3 start = enemy.transform().position();
    enemy.Moving();
    EXPECT_TRUE(enemy.EnemyAnimator().GetBool("IsRun"));
    // The enemy is still running at 1.5 s and stands by 1.6 s; the extra tenth covers the frame on
    // which the step ends. Other tests run 1.6 s per step for the same reason.
    Run(1.5);
    EXPECT_TRUE(enemy.EnemyAnimator().GetBool("IsRun"));
    Run(0.1);
    EXPECT_FALSE(enemy.EnemyAnimator().GetBool("IsRun"));
    const engine::Vec3 moved = enemy.transform().position() - start;
    EXPECT_NEAR((moved - content.combat.simple.step).Length(), 0, 1e-4);
}

TEST_F(Enemies, ASimpleEnemyLeavesTheRoadOneSecondAfterItsDeath) {
    EnemyBase& enemy = Simple(0, 5, 1);
    enemy.TakeDamage(1, false);
    // Death goes in two stages: at 1.05 s the model is already hidden while the enemy's own object
    // is still active, and by 1.15 s that is gone too.
    Run(1.05);
    EXPECT_TRUE(enemy.gameObject().activeSelf());
    EXPECT_FALSE(enemy.ModelTransform().gameObject().activeSelf());
    Run(0.1);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
}

TEST_F(Enemies, ABomberKilledByAnArrowBlastsItsNeighboursForHalfItsMaximumHealth) {
    EnemyBase& bomber = Bomber(1, 5, 9);
    EnemyBase& beside = Simple(2, 5, 10);    // the next lane, within the blast
    EnemyBase& ahead = Simple(1, 6.2f, 10);  // one step behind in the same lane
    EnemyBase& farAway = Simple(4, 5, 10);
    world.Tick(kTick);
    // Half of 9 is 4 in whole numbers, so an enemy of 10 within reach is left with 6. The bomber
    // does not hit itself: its health stays at 0.
    bomber.TakeDamage(9, false);
    Run(0.5);
    EXPECT_EQ(beside.CurrentHp(), 6);
    EXPECT_EQ(ahead.CurrentHp(), 6);
    EXPECT_EQ(farAway.CurrentHp(), 10);
    EXPECT_EQ(bomber.CurrentHp(), 0);
    // Hidden 0.1 s + 1.8 s after its death.
    Run(1.35);
    // The two checks fall at 1.85 and 1.95 s, on either side of the 1.9 s.
    EXPECT_TRUE(bomber.gameObject().activeSelf());
    Run(0.1);
    EXPECT_FALSE(bomber.gameObject().activeSelf());
}

TEST_F(Enemies, ABomberKilledByATowerPlaysItsEffectsWithoutABlast) {
    EnemyBase& bomber = Bomber(1, 5, 9);
    EnemyBase& beside = Simple(2, 5, 10);
    world.Tick(kTick);
    // The second argument marks tower damage. The neighbour stands where the arrow test's blast
    // took 4 from it, so keeping all 10 shows that no blast took place.
    bomber.TakeDamage(9, true);
    world.Tick(kTick);
    EXPECT_TRUE(bomber.gameObject().GetComponentInChildren<engine::ParticleEffect>()->isPlaying());
    Run(0.5);
    EXPECT_EQ(beside.CurrentHp(), 10);
}

TEST_F(Enemies, BlastsChainThroughBombers) {
    EnemyBase& first = Bomber(1, 5, 8);   // blasts for 4
    EnemyBase& second = Bomber(2, 5, 4);  // killed by it, blasts for 2
    EnemyBase& third = Simple(3, 5, 10);  // out of the first blast's reach
    world.Tick(kTick);
    first.TakeDamage(8, false);
    // Enough for both blasts, each coming 0.1 s after its bomber's death. The third enemy loses
    // only the second blast's 2; had the first reached it as well, it would be at 4.
    Run(0.5);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(third.CurrentHp(), 8);
}

TEST_F(Enemies, AReusedEnemyComesBackFreeOfItsLastLife) {
    // One held at a tower when the level ended walks again when the pool hands it out.
    EnemyBase& held = Simple(0, 4, 50);
    // Walks until a tower holds the enemy, for ten steps at most, so a wrong road fails the
    // assertion below instead of looping forever.
    for (int step = 0; step < 10 && !held.HeldAt(); ++step) {
        held.Moving();
        Run(1.6);
    }
    ASSERT_NE(held.HeldAt(), nullptr);
    // A bomber taken off the road within its blast's 0.1 s brings no blast back.
    EnemyBase& bomber = Bomber(3, 5, 2);
    world.Tick(kTick);
    bomber.TakeDamage(2, false);
    held.DeactivateEnemy();
    // No tick runs between the death and this call, so the blast is still pending when the bomber
    // leaves the road.
    bomber.DeactivateEnemy();

    EnemyBase& walker = Simple(1, 8, 5);
    // The checks that follow mean something only if the pool really returned the same object; the
    // bomber is compared in the same way further down.
    ASSERT_EQ(&walker, &held);
    EXPECT_EQ(walker.HeldAt(), nullptr);
    const float z = walker.transform().position().z;
    walker.Moving();
    Run(1.6);
    // Enemies advance towards smaller z, so a lower value shows that it walks again.
    EXPECT_LT(walker.transform().position().z, z);

    EnemyBase& neighbour = Simple(2, 5, 10);
    EnemyBase& again = Bomber(3, 5, 9);
    ASSERT_EQ(&again, &bomber);
    // Well past the 0.1 s after which a leftover blast would have struck the neighbour in the next
    // lane.
    Run(0.3);
    EXPECT_EQ(neighbour.CurrentHp(), 10);
}

}  // namespace
