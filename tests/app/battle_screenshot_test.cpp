// A battle in the window front end's screenshot mode, a few levels in with bought tower power:
// after play one figure is dropped, and the picture is taken while the volleys are in the air
// over enemies showing their health. Set BB_BATTLE_SCREENSHOT to keep a copy of the picture, and
// BB_BATTLE_SCREEN (WxH, 540x960 unless given) for another phone's shape.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/sdl/sdl_window.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/combat/tower/shooting.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/scene_ui.hpp"
#include "screen_points.hpp"
#include "storage/scratch_dir.hpp"

namespace {

constexpr long kPlay = 100;
constexpr long kPress = 140;
constexpr long kRelease = 160;
// The towers shoot 0.4 s after the drop, 0.1 s apart; arrows fly for 1 s.
constexpr long kShot = kRelease + 75;

class BattleScript {
  public:
    explicit BattleScript(engine::World& world) : world_(world) {}

    void AfterFrame() {
        ++frame_;
        if (frame_ == kPlay)
            input().PointerDown(0, PlayButtonCentre());
        if (frame_ == kPlay + 1)
            input().PointerUp(0, PlayButtonCentre());
        if (frame_ == kPress) {
            for (const auto& f : manager().FigurePool().ActiveFigure())
                if (f->gameObject().activeSelf())
                    input().PointerDown(0, ScreenOf(f->transform().position()));
        }
        if (frame_ > kPress && frame_ < kRelease)
            input().PointerMove(0, OverCell());
        if (frame_ == kRelease)
            input().PointerUp(0, OverCell());
        if (frame_ == kShot)
            for (const auto& tower : manager().Towers())
                for (const auto& arrow : tower->Shooting().Arrows())
                    flying_ += arrow->gameObject().activeSelf() && arrow->IsFlying();
    }
    int flying() const { return flying_; }

  private:
    engine::InputSystem& input() { return world_.Use<engine::InputSystem>(); }
    PrefabBasedLevelManager& manager() { return test::Manager(world_); }
    engine::Vec2 ScreenOf(engine::Vec3 p) { return test::ScreenOf(world_, p); }
    engine::Vec2 PlayButtonCentre() { return test::PlayButtonCentre(world_); }
    engine::Vec2 OverCell() {
        return ScreenOf(manager().Field().CellAt({2, 0})->transform().position() +
                        engine::Vec3{0, 0.12f, 0});
    }

    engine::World& world_;
    long frame_ = 0;
    int flying_ = 0;
};

}  // namespace

TEST(BattleScreenshot, VolleysFlyOverTheEnemies) {
    engine::ScratchDir dir;
    engine::PrefsStore store(dir.Path());
    engine::ScopedPrefsBinding binding(store);
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    std::string png = (dir / "battle.png").string();
    int flying = 0;
    {
        engine::World world;
        // The fifth level, with four tower-power upgrades bought (and so the lesson long done).
        engine::Prefs::SetString("0EverPlayed", "0EverPlayed");
        engine::Prefs::SetString("TutorialComplite", "TutorialComplite");
        engine::Prefs::SetInt("Level", 5);
        engine::Prefs::SetInt("LevelCustom", 5);
        engine::Prefs::SetInt("CurrentLevelNumber", 4);
        engine::Prefs::SetInt("CountTowersPowerUpgradeKEY", 12);
        engine::Prefs::SetInt("CountaddedMoneyPercentKEY", 2);
        engine::Prefs::SetInt("MoneyForSimpleEnemy", 2);
        engine::Prefs::SetInt("MoneyForBomberEnemy", 4);
        engine::Prefs::SetInt("Balance", 140);
        game::StartGame(world, content);
        BattleScript script(world);
        bb::sdl::WindowOptions options;
        options.screenshotPath = png;
        options.frames = kShot;
        if (const char* screen = std::getenv("BB_BATTLE_SCREEN")) {
            ASSERT_EQ(std::sscanf(screen, "%dx%d", &options.width, &options.height), 2) << screen;
        }
        ASSERT_EQ(bb::sdl::RunWindow(world, options, [&] { script.AfterFrame(); }), 0);
        flying = script.flying();
    }
    EXPECT_GE(flying, 10) << "arrows in the air when the picture is taken";
    SDL_Surface* picture = IMG_Load(png.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    SDL_FreeSurface(picture);
    if (const char* keep = std::getenv("BB_BATTLE_SCREENSHOT"))
        std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
}
