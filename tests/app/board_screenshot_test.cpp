// The board in the window front end's screenshot mode: after play, one figure is dropped on the
// field and the next one is held over it, so the picture shows landed pieces, the dragged figure
// under the finger and its highlight. Set BB_BOARD_SCREENSHOT to keep a copy of the picture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "app/sdl/sdl_window.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/scene_ui.hpp"
#include "pixels.hpp"
#include "screen_points.hpp"
#include "storage/scratch_dir.hpp"

namespace {

using bb::sdl::testing::Near;
using bb::sdl::testing::PixelAt;

// The script of the run, by frame.
constexpr long kPlay = 100;
constexpr long kFirstPress = 140;
constexpr long kFirstRelease = 160;
// The first figure's turn (volleys, the enemies' step and the wave) is over by then.
constexpr long kSecondPress = 460;
constexpr long kHoldUntil = 495;
constexpr int kMoveFrames = 15;

class BoardScript {
  public:
    explicit BoardScript(engine::World& world) : world_(world) {}

    void AfterFrame() {
        ++frame_;
        if (frame_ == kPlay)
            Press(PlayButtonCentre());
        if (frame_ == kPlay + 1)
            input().PointerUp(0, PlayButtonCentre());
        Drag(kFirstPress, {{1, 3}});
        if (frame_ == kFirstRelease)
            input().PointerUp(0, OverCell({1, 3}));
        // The highlight is drawn where the finger comes onto the cells and stays there.
        Drag(kSecondPress, {{0, 4}, {1, 1}});
    }
    engine::Vec2 finger() const { return finger_; }
    engine::Vec2 OverCell(Game::Scripts::Gameplay::Vector2Int c) {
        return ScreenOf(manager().Field().CellAt(c)->transform().position() +
                        engine::Vec3{0, 0.12f, 0});
    }

  private:
    engine::InputSystem& input() { return world_.Use<engine::InputSystem>(); }
    PrefabBasedLevelManager& manager() { return test::Manager(world_); }
    engine::Vec2 ScreenOf(engine::Vec3 p) { return test::ScreenOf(world_, p); }
    engine::Vec2 PlayButtonCentre() { return test::PlayButtonCentre(world_); }
    engine::Vec2 OfferedFigure() {
        for (const auto& f : manager().FigurePool().ActiveFigure())
            if (f->gameObject().activeSelf())
                finger_ = ScreenOf(f->transform().position());
        return finger_;
    }
    void Press(engine::Vec2 at) {
        finger_ = at;
        input().PointerDown(0, at);
    }
    // From `start`: the finger goes down on the offered figure, then slides over each cell in
    // turn, `kMoveFrames` frames to each.
    void Drag(long start, std::initializer_list<Game::Scripts::Gameplay::Vector2Int> cells) {
        if (frame_ == start) {
            Press(OfferedFigure());
            from_ = finger_;
        }
        long leg = (frame_ - start - 1) / kMoveFrames;
        if (frame_ <= start || leg >= static_cast<long>(cells.size()))
            return;
        float t = static_cast<float>((frame_ - start - 1) % kMoveFrames + 1) / kMoveFrames;
        engine::Vec2 legStart = leg == 0 ? from_ : OverCell(cells.begin()[leg - 1]);
        finger_ = legStart + (OverCell(cells.begin()[leg]) - legStart) * t;
        input().PointerMove(0, finger_);
    }

    engine::World& world_;
    long frame_ = 0;
    engine::Vec2 finger_, from_;
};

SDL_Color Shaded(engine::Color c, engine::Vec3 normal) {
    const engine::Color lit = engine::LitColor(engine::WorldView{}, c, normal);
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(lit.r), b(lit.g), b(lit.b), 255};
}

int CountNear(SDL_Surface* s, SDL_Color colour) {
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            n += Near(PixelAt(s, x, y), colour, 6);
    return n;
}

}  // namespace

TEST(BoardScreenshot, ADraggedFigureShowsItsHighlightOverTheField) {
    engine::ScratchDir dir;
    engine::PrefsStore store(dir.Path());
    engine::ScopedPrefsBinding binding(store);
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    std::string png = (dir / "board.png").string();
    engine::Vec2 finger;
    {
        engine::World world;
        game::StartGame(world, content);
        BoardScript script(world);
        bb::sdl::WindowOptions options;
        options.screenshotPath = png;
        options.frames = kHoldUntil;
        ASSERT_EQ(bb::sdl::RunWindow(world, options, [&] { script.AfterFrame(); }), 0);
        finger = script.finger();
    }
    SDL_Surface* picture = IMG_Load(png.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();

    const game::FieldDefinition& field = content.board.field;
    const engine::Vec3 up{0, 1, 0};
    int highlight = CountNear(picture, Shaded(field.freeColor, up)) +
                    CountNear(picture, Shaded(field.busyColor, up));
    EXPECT_GT(highlight, 300) << "the highlight under the dragged figure";
    // The figure floats under the finger (picture rows run top-down).
    int x = static_cast<int>(finger.x), y = picture->h - 1 - static_cast<int>(finger.y);
    EXPECT_FALSE(Near(PixelAt(picture, x, y), Shaded(field.cellColor, up), 6))
        << "something other than a bare cell under the finger";
    if (const char* keep = std::getenv("BB_BOARD_SCREENSHOT"))
        std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
    SDL_FreeSurface(picture);
}
