/*
 * Ticks a world that uses the boot screen and inspects the render list it fills. The list is
 * obtained once by reference and read again after each tick, since the boot screen rebuilds it in
 * place. The tests check its texts, that its items fit the screen and that the progress bar keeps
 * moving.
 */
#include "app/web/boot_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "game/app_info.hpp"

namespace {

// Collects texts in draw order up to uiCount, the number of entries in use.
std::vector<std::string> Labels(const engine::RenderList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.uiCount; ++i)
        if (list.ui[i].shape == engine::UiShape::Text)
            out.push_back(list.ui[i].text);
    return out;
}

TEST(WebBootScreen, DrawsTheTitleForTheCurrentScreenInTheRenderPhase) {
    engine::World world;
    world.screen().SetSize(540, 960);
    const engine::RenderList& list = world.Use<bb::web::BootScreen>().renderList();
    EXPECT_EQ(list.uiCount, 0u);  // nothing before the first frame's render phase

    world.Tick(1.0 / 60);
    EXPECT_EQ(list.screenWidth, 540);
    EXPECT_EQ(Labels(list), (std::vector<std::string>{game::kGameTitle, game::kGameVersion}));
    for (std::size_t i = 0; i < list.uiCount; ++i) {
        EXPECT_LE(list.ui[i].position.x + list.ui[i].size.x, 540);
        EXPECT_LE(list.ui[i].position.y + list.ui[i].size.y, 960);
    }

    const std::size_t items = list.uiCount;
    world.Tick(1.0 / 60);
    EXPECT_EQ(list.uiCount, items);  // rebuilt, not appended to
}

TEST(WebBootScreen, ItsBarMovesWithRealTime) {
    engine::World world;
    const engine::RenderList& list = world.Use<bb::web::BootScreen>().renderList();
    // Relies on the bar being the last item drawn. An item added after it would be read in its
    // place.
    auto barFill = [&] { return list.ui[list.uiCount - 1].fillAmount; };
    world.Tick(0.1);
    const float early = barFill();
    world.Tick(0.5);
    EXPECT_GT(barFill(), early);
    world.time().SetTimeScale(0);  // a paused game still shows it is alive
    const float frozen = barFill();
    world.Tick(0.3);
    EXPECT_GT(barFill(), frozen);
}

}  // namespace
