// The fight's feedback on the engine's clock: a hit's number and flash, the pools filling and
// emptying, and the camera shake with and without "reduce motion".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/storage/prefs.hpp"
#include "game/combat/feedback/combat_feedback.hpp"
#include "game/ui/motion_settings.hpp"
#include "support/combat_fixture.hpp"

namespace {

using game::CameraShake;
using game::CombatFeedback;
using game::DamageNumber;
using test::CombatFixture;
using test::EnemyBase;

// Reads the feedback from outside, through the pools' objects, the enemy's material and the
// camera. An effect counts as playing while its object is active.
class Feedback : public CombatFixture {
  protected:
    const CombatFeedback::Links& Pools() { return world.Use<CombatFeedback>().Pools(); }
    // The list follows the order of the pool, not the order of appearance, so a test takes entry 0
    // only when exactly one number is shown.
    std::vector<const DamageNumber*> ShownNumbers() {
        std::vector<const DamageNumber*> shown;
        for (const engine::Ref<DamageNumber>& n : Pools().numbers)
            if (n->gameObject().activeSelf())
                shown.push_back(n.Get());
        return shown;
    }
    // The alpha of the flash colour is the strength of the flash; 0 means that it is over.
    float Flash(EnemyBase& enemy) {
        return enemy.EnemyMeshRenderer().material().GetColor(engine::Material::kFlashColor).a;
    }
    template <class Effect>
    int Playing(const std::vector<engine::Ref<Effect>>& pool) {
        return static_cast<int>(std::count_if(
            pool.begin(), pool.end(), [](const auto& e) { return e->gameObject().activeSelf(); }));
    }
    engine::Transform& Camera() { return engine::Camera::main(world)->transform(); }
};

TEST_F(Feedback, AHitPopsOneNumberWithTheDamageAndFlashesTheEnemyWithoutTouchingItsColour) {
    EnemyBase& enemy = Simple(1, 5, 20);
    const engine::Color placed =
        enemy.EnemyMeshRenderer().material().GetColor(engine::Material::kMainColor);
    // Health goes from 20 to 17, then 15, then 14. The number shows the damage added up, not the
    // health left: "-3", and "-5" after the second hit.
    enemy.TakeDamage(3, false);
    ASSERT_EQ(ShownNumbers().size(), 1u);
    EXPECT_EQ(ShownNumbers()[0]->Damage(), 3);
    EXPECT_EQ(ShownNumbers()[0]->Text().text(), "-3");
    EXPECT_GT(Flash(enemy), 0.5f);
    EXPECT_EQ(enemy.EnemyMeshRenderer().material().GetColor(engine::Material::kMainColor), placed)
        << "20 to 17 is no new stage: the flash lies over the colour, never in it";
    // color() gives what is drawn, with the flash mixed in, while kMainColor is the stored health
    // colour. They differ during the flash and match again at the end.
    EXPECT_NE(enemy.EnemyMeshRenderer().material().color(), placed) << "but it is drawn lit";

    // The second hit comes 0.1 s after the first and joins its number. The third comes 0.5 s after
    // the second and opens a new one while the old is still on show.
    Run(0.1);
    enemy.TakeDamage(2, false);
    ASSERT_EQ(ShownNumbers().size(), 1u) << "a stream of hits adds up in one number";
    EXPECT_EQ(ShownNumbers()[0]->Text().text(), "-5");

    Run(0.5);
    enemy.TakeDamage(1, false);
    EXPECT_EQ(ShownNumbers().size(), 2u) << "an older number does not take new hits";

    Run(1.0);
    EXPECT_TRUE(ShownNumbers().empty());
    EXPECT_EQ(Flash(enemy), 0.0f);
    EXPECT_EQ(enemy.CurrentHp(), 14) << "the rules saw every hit";
    EXPECT_EQ(enemy.EnemyMeshRenderer().material().color(),
              enemy.EnemyMeshRenderer().material().GetColor(engine::Material::kMainColor))
        << "the flash is over: what is drawn is the health colour alone";
}

TEST_F(Feedback, EveryEffectGoesBackToItsPoolOnceItHasPlayedOut) {
    // More deaths than bursts and more lanes of numbers than the pool holds, all in one frame.
    for (int i = 0; i < 40; ++i)
        Simple(i % 5, 3.0f + static_cast<float>(i / 5), 1).TakeDamage(1, false);
    // Comes on top of the forty simple enemies, which stand five to a row from z = 3 to z = 10.
    // None of those is a bomber, so exactly one blast is playing.
    Bomber(2, 12, 4).TakeDamage(4, false);
    EXPECT_EQ(Playing(Pools().bursts), static_cast<int>(Pools().bursts.size()))
        << "a full pool reuses its oldest";
    EXPECT_EQ(Playing(Pools().blasts), 1);
    EXPECT_EQ(ShownNumbers().size(), Pools().numbers.size());
    EXPECT_GT(Pools().flashes->Active(), 0);
    // A tower given power glows as it pulses.
    Tower(3).AddedPower(2);
    const engine::MeshRenderer* body =
        Tower(3).ScaleModel().gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->material().GetColor(engine::Material::kFlashColor).a, 0.5f);
    // A tower that loses its fight crumbles.
    EnemyBase& strong = Simple(0, 4, 50);
    // Walks the enemy up to the tower of its lane, ten steps at most. With 50 health it is far
    // stronger than the tower, which therefore loses.
    for (int step = 0; step < 10 && !strong.HeldAt(); ++step) {
        strong.Moving();
        Run(1.6);
    }
    ASSERT_EQ(Tower(0).Enemy(), &strong);
    Tower(0).Attack();
    Run(2.1);
    ASSERT_TRUE(Tower(0).IsBroken());
    // Each crumble entry names the tower it plays for, so the test can tell that the right tower
    // is falling and not just any.
    ASSERT_EQ(Pools().crumbles.front().tower.Get(), &Tower(0));
    EXPECT_TRUE(Pools().crumbles.front().crumble->gameObject().activeSelf());

    // Two seconds after the last effect began everything must be idle again, including the glow of
    // the tower that was given power much earlier.
    Run(2.0);
    EXPECT_EQ(Playing(Pools().bursts), 0);
    EXPECT_EQ(Playing(Pools().blasts), 0);
    EXPECT_TRUE(ShownNumbers().empty());
    EXPECT_EQ(Pools().flashes->Active(), 0);
    EXPECT_EQ(body->material().GetColor(engine::Material::kFlashColor).a, 0.0f);
    for (const auto& entry : Pools().crumbles)
        EXPECT_FALSE(entry.crumble->gameObject().activeSelf());
}

TEST_F(Feedback, ABlastShakesTheCameraBrieflyAndCappedUnlessMotionIsReduced) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion on" : "reduce motion off");
        MotionSettings::SetReduceMotionEnabled(reduce);
        // The resting place is read anew in each round, before the blasts, and every offset is
        // measured from it.
        const engine::Vec3 rest = Camera().position();
        // Six bombers at once: far more shake than one, still within the cap.
        for (int lane = 0; lane < 5; ++lane)
            Bomber(lane, 8, 2).TakeDamage(2, false);
        Bomber(2, 10, 2).TakeDamage(2, false);
        float largest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world.Tick(kTick);
            const engine::Vec3 offset = Camera().position() - rest;
            // Keeps the largest offset on any axis over the whole second, so that a shake is found
            // whichever way it goes.
            largest =
                std::max({largest, std::fabs(offset.x), std::fabs(offset.y), std::fabs(offset.z)});
            EXPECT_LE(std::fabs(offset.x), CameraShake::kMaxAmplitude);
            EXPECT_LE(std::fabs(offset.y), CameraShake::kMaxAmplitude);
            if (reduce) {
                // With reduced motion the position has to be exactly equal in every frame; even a
                // tiny shake fails, and the first such frame ends the test.
                ASSERT_EQ(Camera().position(), rest) << "frame " << frame;
            }
        }
        if (!reduce) {
            // Without this lower bound a camera that never moved would pass the checks of the cap.
            EXPECT_GT(largest, 0.05f);
        }
        EXPECT_EQ(Camera().position(), rest) << "after 1 s the camera is back where it was";
        // Lets the bombers' effects and their removal finish, so the second round starts from a
        // quiet scene.
        Run(2.0);
    }
}

TEST_F(Feedback, ReducingMotionInTheMiddleOfAShakeSetsTheCameraBackAtOnce) {
    const engine::Vec3 rest = Camera().position();
    Bomber(1, 8, 2).TakeDamage(2, false);
    world.Tick(kTick);
    world.Tick(kTick);
    // Makes sure that a shake is under way before the setting changes; otherwise the final check
    // would pass on a camera that never left its place.
    ASSERT_NE(Camera().position(), rest);
    MotionSettings::SetReduceMotionEnabled(true);
    world.Tick(kTick);
    EXPECT_EQ(Camera().position(), rest);
}

TEST_F(Feedback, TheShakeKeepsAPlaceTheCameraIsGivenMeanwhile) {
    Bomber(1, 8, 2).TakeDamage(2, false);
    world.Tick(kTick);
    // Another part of the game moves the camera during the shake: that is its new rest.
    const engine::Vec3 moved = Camera().position() + engine::Vec3{0, 2, -1};
    // The new place is worked out from the shaken position, offset included, and has to be kept
    // exactly. A shake that went back to the rest it remembered, or took its last offset off once
    // more, would miss it.
    Camera().SetPosition(moved);
    Run(1.0);
    EXPECT_EQ(Camera().position(), moved);
}

}  // namespace
