/*
 * Plays alpha and material colour tweens on a live world and reads the component back after a
 * counted number of frames. Both tweens look at their target late: the fade takes its start value
 * when it begins to play, and the colour tween finds the first material anew as it writes.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tween/tween_fixture.hpp"

using engine::Color;
using engine::Ease;
using engine::Tween;
namespace tween = engine::tween;

namespace {

class FadeAndColourTweens : public test::TweenFixture {};

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
    EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

}  // namespace

TEST_F(FadeAndColourTweens, FadeRunsFromTheGroupsAlphaAtStartAndStopsWithItsTweens) {
    auto& group = world.CreateObject("window").AddComponent<engine::CanvasGroup>();
    tween::Fade(group, 1, 0.5f).SetEase(Ease::Linear).OnComplete(Note("shown"));
    // Set after the tween was made but before its first frame, so the fade starts from 0.2.
    // Halfway through its 30 frames it reads 0.2 + 0.8 * 0.5 = 0.6.
    group.SetAlpha(0.2f);
    Frames(15);
    EXPECT_NEAR(group.alpha(), 0.6f, 1e-5);
    Frames(15);
    EXPECT_EQ(group.alpha(), 1.0f);

    tween::Fade(group, 0, 0.5f).OnComplete(Note("hidden"));
    Frames(5);
    // Only the running fade is counted, not the one that completed. Its "hidden" note is never
    // written.
    EXPECT_EQ(tween::KillTweensOf(group), 1);
    const float stopped = group.alpha();
    Frames(30);
    EXPECT_EQ(group.alpha(), stopped);
    EXPECT_EQ(journal, test::Journal{"shown@30"});
}

TEST_F(FadeAndColourTweens, MaterialColourFollowsTheRenderersFirstMaterial) {
    auto& renderer = world.CreateObject("enemy").AddComponent<engine::MeshRenderer>();
    const std::string_view kMain = engine::Material::kMainColor;
    renderer.material().SetColor(kMain, Color::White());
    tween::MaterialColor(renderer, kMain, {1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    ExpectColor(renderer.material().GetColor(kMain), {1, 0.5f, 0.5f, 1});
    // New materials meanwhile: the tween writes to whatever is first now.
    renderer.SetMaterials({engine::Material(Color::Black())});
    Frames(15);
    // The new material was black, yet the tween still ends on its own target colour.
    EXPECT_EQ(renderer.material().GetColor(kMain), Color(1, 0, 0, 1));

    engine::LogCapture log;
    Tween tooLong = tween::MaterialColor(renderer, "_AVeryLongPropertyNameIndeed", {}, 1);
    EXPECT_FALSE(tooLong.IsActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "_AVeryLongPropertyNameIndeed"));
}
