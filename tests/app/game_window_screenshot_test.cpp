// The real game at level 1, drawn by the window front end in its screenshot mode: the game
// window's title, balance (with its coin) and play button must be on the picture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "app/sdl/sdl_window.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/prefs.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "pixels.hpp"
#include "storage/scratch_dir.hpp"

namespace {

using bb::sdl::testing::Near;
using bb::sdl::testing::PixelAt;

// A place of the layout on the 540×960 picture (the reference screen is 1080×1920).
struct Box {
    int x0, y0, x1, y1;
};
Box OnPicture(const game::UiRect& r) {
    return {static_cast<int>(r.x / 2), static_cast<int>(r.y / 2),
            static_cast<int>((r.x + r.width) / 2), static_cast<int>((r.y + r.height) / 2)};
}

int CountNear(SDL_Surface* s, const Box& b, SDL_Color colour) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            if (Near(PixelAt(s, x, y), colour, 12))
                ++n;
    return n;
}

SDL_Color Bytes(engine::Color c) {
    auto b = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

}  // namespace

TEST(GameWindowScreenshot, LevelOneShowsTitleBalanceAndPlayButton) {
    engine::ScratchDir dir;
    engine::PrefsStore store(dir.Path());
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    std::string png = (dir / "level1.png").string();
    {
        engine::World world;
        engine::ScopedPrefsBinding binding(world, store);
        game::StartGame(world, content);
        bb::sdl::WindowOptions options;
        options.screenshotPath = png;
        options.frames = 120;  // two seconds: every fade and pop has finished
        ASSERT_EQ(bb::sdl::RunWindow(world, options), 0);
    }
    SDL_Surface* picture = IMG_Load(png.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    ASSERT_EQ(picture->w, 540);
    ASSERT_EQ(picture->h, 960);

    const game::UiColours& colours = content.ui.colours;
    const game::GameWindowLayout& layout = content.ui.gameWindow;
    const SDL_Color white = Bytes(colours.text);
    Box title = OnPicture(layout.levelTitle);
    Box balance = OnPicture(layout.balance);
    Box play = OnPicture(layout.playButton);

    // Text is white on whatever lies behind it.
    EXPECT_GT(CountNear(picture, title, white), 500) << "the level title";
    EXPECT_GT(CountNear(picture, balance, white), 100) << "the balance figure";
    // The coin's gold face on the pill's left, before the figure: the pill reads as money.
    const Box coinSide{balance.x0, balance.y0, balance.x0 + (balance.x1 - balance.x0) / 3,
                       balance.y1};
    EXPECT_GT(CountNear(picture, coinSide, SDL_Color{255, 214, 66, 255}), 300) << "the coin";
    EXPECT_EQ(CountNear(picture, coinSide, white), 0) << "the figure clear of the coin";
    int face = CountNear(picture, play, Bytes(colours.primaryButton));
    EXPECT_GT(face, (play.x1 - play.x0) * (play.y1 - play.y0) / 2) << "the play button's face";
    EXPECT_GT(CountNear(picture, play, white), 300) << "the play button's label";
    SDL_FreeSurface(picture);
}
