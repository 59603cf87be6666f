/*
 * Runs a particle effect through whole world ticks and checks when it plays, stops, hides its
 * object and what it draws. Time is counted in fixed frames, so durations turn into exact frame
 * counts. What is drawn is read from the render system's instance list after a tick.
 */
#include "engine/fx/particle_effect.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "support/recorder.hpp"

using engine::ParticleEffect;

namespace {

class ParticleEffectTest : public testing::Test {
  protected:
    // The body runs after all members are initialised, so it can use world, effectObject and
    // effect although they are declared further down.
    ParticleEffectTest() {
        world.CreateObject("camera").AddComponent<engine::Camera>();
        effectObject.transform().SetPosition({0, 0, 10});
        effect.duration = 0.5f;
        effect.particleCount = 6;
        world.Tick(test::kFrame);  // started, as pooled effects are
    }
    // Frames until the effect stops (at most `limit`).
    int FramesUntilStopped(int limit = 200) {
        int frames = 0;
        // The limit keeps an effect that never ends from hanging the test. The tick in which the
        // effect stops is included in the count.
        while (effect.isPlaying() && frames < limit) {
            world.Tick(test::kFrame);
            ++frames;
        }
        return frames;
    }
    // Counts every instance in the list, so it equals the number of dots only while nothing else
    // in the scene draws.
    std::size_t Drawn() { return world.Use<engine::RenderSystem>().list().instances.size(); }

    engine::World world;
    engine::GameObject& effectObject = world.CreateObject("puff");
    ParticleEffect& effect = effectObject.AddComponent<ParticleEffect>();
};

TEST_F(ParticleEffectTest, StopsByItselfAfterItsDurationOfGameTime) {
    effect.Play();
    EXPECT_TRUE(effect.isPlaying());
    // 0.5 s is 30 frames at 1/60 s; the frame that started it counts as time zero.
    EXPECT_EQ(FramesUntilStopped(), 30);
    EXPECT_TRUE(effectObject.activeSelf()) << "stays shown unless asked to hide";

    // At half speed, 0.5 s of game time takes 1 s of frames: 60 instead of 30.
    world.time().SetTimeScale(0.5f);
    effect.Play();
    EXPECT_EQ(FramesUntilStopped(), 60);
}

TEST_F(ParticleEffectTest, PlayWhilePlayingKeepsGoingAndStopEndsAtOnce) {
    effect.Play();
    for (int i = 0; i < 10; ++i)
        world.Tick(test::kFrame);
    float before = effect.time();
    effect.Play();
    EXPECT_FLOAT_EQ(effect.time(), before);
    // 10 of the 30 frames have passed, so 20 remain. A Play that restarted the effect would give
    // 30.
    EXPECT_EQ(FramesUntilStopped(), 20);

    effect.Play();
    world.Tick(test::kFrame);
    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
    // The list still describes the last frame drawn, so another tick is needed before it can show
    // the stop.
    world.Tick(test::kFrame);
    EXPECT_EQ(Drawn(), 0u);
}

TEST_F(ParticleEffectTest, DeactivatesItsObjectWhenItFinishesIfAsked) {
    effect.deactivateOnFinish = true;
    effect.Play();
    world.Tick(test::kFrame);
    EXPECT_EQ(Drawn(), 6u) << "one dot per particle while playing";
    FramesUntilStopped();
    EXPECT_FALSE(effectObject.activeSelf());
    EXPECT_EQ(Drawn(), 0u);

    // An inactive effect refuses to start; shown again, it plays from the beginning.
    effect.Play();
    EXPECT_FALSE(effect.isPlaying());
    effectObject.SetActive(true);
    effect.Play();
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FLOAT_EQ(effect.time(), 0);
}

TEST_F(ParticleEffectTest, HidingAPlayingEffectStopsIt) {
    effect.deactivateOnFinish = true;
    effect.Play();
    world.Tick(test::kFrame);
    effectObject.SetActive(false);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, LoopingEffectNeverStops) {
    effect.loop = true;
    effect.Play();
    // 100 frames are more than three durations of 30, so reaching the limit means the effect kept
    // playing. The time staying below the duration shows that it wraps around.
    EXPECT_EQ(FramesUntilStopped(100), 100);
    EXPECT_LT(effect.time(), effect.duration);
}

TEST_F(ParticleEffectTest, DotsSpreadOutAndFade) {
    effect.color = {1, 0.5f, 0, 1};
    effect.Play();
    // Advances one frame, then returns the largest distance between any two dots and the first
    // dot's alpha.
    auto spreadAndAlpha = [&] {
        world.Tick(test::kFrame);
        const auto& items = world.Use<engine::RenderSystem>().list().instances;
        float widest = 0;
        for (const auto& a : items)
            for (const auto& b : items)
                widest = std::max(widest, (a.position - b.position).Length());
        return std::pair{widest, items.empty() ? 0.0f : items[0].color.a};
    };
    auto early = spreadAndAlpha();
    // 1 + 15 + 1 ticks make 17 in all, well short of the 30 at which the effect would stop and
    // leave nothing to measure.
    for (int i = 0; i < 15; ++i)
        world.Tick(test::kFrame);
    auto late = spreadAndAlpha();
    EXPECT_GT(late.first, early.first);
    EXPECT_LT(late.second, early.second);
}

}  // namespace
