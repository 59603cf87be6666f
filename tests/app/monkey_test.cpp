// A monkey plays: on every frame a seeded stream of touches lands anywhere (off the screen too),
// on the buttons that show, on the offered figure and on the field's cells: taps, drags, fingers
// that go down and never come up, a second finger. The game's bookkeeping is checked after every
// frame, and the game must keep opening input and closing its windows.
// BB_MONKEY_FRAMES and BB_MONKEY_SEEDS ("1,2,3") make the long runs scripts/monkey.sh does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"
#include "game/observation/player_view.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "tests/app/game_invariants.hpp"

namespace {

using game::dev::Button;
using game::dev::ScreenSpot;
using game::dev::Window;

constexpr double kFrame = 1.0 / 60.0;
constexpr std::int64_t kFramesPerSeed = 10'000;
constexpr std::uint64_t kSeeds[] = {1, 2, 3};
// The monkey taps a showing button now and then, so a window that waits for a button closes and
// a level that waits for PLAY starts; past these the game has stopped answering.
constexpr double kInputClosedLimitSeconds = 180;
constexpr double kWindowOpenLimitSeconds = 180;

class Monkey {
  public:
    explicit Monkey(std::uint64_t seed)
        : content_(game::LoadGameContent(BB_CONTENT_DIR)), random_(seed), sources_(world_) {
        world_.random().Seed(seed);
        world_.Use<engine::RenderSystem>().SetBuildsList(false);
        game::StartGame(world_, content_);
    }

    void Play(std::int64_t frames) {
        for (std::int64_t i = 0; i < frames; ++i) {
            Touch();
            world_.Tick(kFrame);
            invariants_.Check();
            CheckOpening();
            Count();
            if (::testing::Test::HasFailure())
                return;
        }
    }

    // Turns played and levels decided: the touches reached the game.
    int turns() const { return turns_; }
    int outcomes() const { return outcomes_; }

  private:
    // One frame's input: mostly nothing or a little, so gestures span frames as a finger's do.
    void Touch() {
        game::dev::ReadButtons(sources_, buttons_);
        game::dev::ReadField(sources_, field_);
        game::dev::ReadFigure(sources_, figure_);
        auto& input = world_.Use<engine::InputSystem>();
        if (DragStep(input))
            return;
        const int finger = Roll(20) == 0 ? 1 : 0;
        const engine::Vec2 at = Somewhere();
        switch (Roll(12)) {
            case 0:
                input.PointerDown(finger, at);
                break;
            case 1:
            case 2:
                input.PointerMove(finger, at);
                break;
            case 3:
                input.PointerUp(finger, at);
                break;
            case 4:  // a tap within one frame
                input.PointerDown(finger, at);
                input.PointerUp(finger, at);
                break;
            case 5:
                if (Roll(30) == 0)
                    input.PointerCancel(finger);
                break;
            default:
                break;
        }
    }

    // Now and then the figure is dragged over a few frames to a cell (or anywhere), as a player
    // does; other fingers may still be down meanwhile.
    bool DragStep(engine::InputSystem& input) {
        const float height = static_cast<float>(world_.screen().height());
        if (dragLeft_ == 0) {
            if (!figure_.screen.shown || Roll(40) != 0)
                return false;
            dragFrom_ = {figure_.screen.x, height - figure_.screen.y};
            dragTo_ = Somewhere();
            if (!field_.cells.empty() && Roll(2) == 0) {
                const ScreenSpot& cell = field_.cells[Roll(field_.cells.size())].screen;
                if (cell.shown)
                    dragTo_ = {cell.x, height - cell.y};
            }
            // The first-play lesson takes a figure on its one cell only.
            game::dev::ReadTutorial(sources_, tutorial_);
            if (tutorial_.hasCell && Roll(2) == 0)
                for (const auto& cell : field_.cells)
                    if (cell.x == tutorial_.cell.x && cell.y == tutorial_.cell.y &&
                        cell.screen.shown)
                        dragTo_ = {cell.screen.x, height - cell.screen.y};
            dragLeft_ = 2 + static_cast<int>(Roll(10));
            dragMoves_ = dragLeft_;
            input.PointerDown(0, dragFrom_);
            return true;
        }
        --dragLeft_;
        const float t = 1 - static_cast<float>(dragLeft_) / static_cast<float>(dragMoves_);
        const engine::Vec2 at = dragFrom_ + (dragTo_ - dragFrom_) * t;
        if (dragLeft_ == 0)
            input.PointerUp(0, at);
        else
            input.PointerMove(0, at);
        return true;
    }

    // Anywhere on or off the screen, on a showing button, the figure or a cell; engine pixels
    // from the bottom-left corner.
    engine::Vec2 Somewhere() {
        const float width = static_cast<float>(world_.screen().width());
        const float height = static_cast<float>(world_.screen().height());
        std::uniform_real_distribution<float> across(-0.2f * width, 1.2f * width);
        std::uniform_real_distribution<float> up(-0.2f * height, 1.2f * height);
        std::uniform_real_distribution<float> jitter(-40, 40);
        const ScreenSpot* spot = nullptr;
        switch (Roll(4)) {
            case 0:
                spot = &buttons_[Roll(buttons_.size())];
                break;
            case 1:
                spot = &figure_.screen;
                break;
            case 2:
                if (!field_.cells.empty())
                    spot = &field_.cells[Roll(field_.cells.size())].screen;
                break;
            default:
                break;
        }
        if (spot && spot->shown)
            return {spot->x + jitter(random_), height - spot->y + jitter(random_)};
        return {across(random_), up(random_)};
    }

    // Input opens again after every turn and window, and no window waits for ever.
    void CheckOpening() {
        game::dev::ReadWindows(sources_, windows_);
        const bool inputOpen = game::dev::ReadInputOpen(sources_);
        closedFrames_ = inputOpen ? 0 : closedFrames_ + 1;
        const std::int64_t frame = world_.time().frameCount();
        EXPECT_LE(closedFrames_ * kFrame, kInputClosedLimitSeconds)
            << "input has stayed closed up to frame " << frame;
        for (std::size_t w = 0; w < windows_.size(); ++w) {
            const bool waits = windows_[w] && w != static_cast<std::size_t>(Window::Game);
            openFrames_[w] = waits ? openFrames_[w] + 1 : 0;
            EXPECT_LE(openFrames_[w] * kFrame, kWindowOpenLimitSeconds)
                << "the " << game::dev::kWindowNames[w] << " window is stuck open at frame "
                << frame;
        }
    }

    void Count() {
        game::dev::ReadLevel(sources_, level_);
        if (!level_.present)
            return;
        if (level_.turn > lastTurn_)
            turns_ += level_.turn - lastTurn_;
        lastTurn_ = level_.turn;
        const bool decided = level_.result != game::dev::LevelResult::Playing;
        if (decided && !decided_)
            ++outcomes_;
        decided_ = decided;
    }

    std::size_t Roll(std::size_t sides) {
        return std::uniform_int_distribution<std::size_t>(0, sides - 1)(random_);
    }

    game::GameContent content_;
    engine::World world_;  // its store is memory only: each run starts as a new player
    std::mt19937_64 random_;
    game::dev::ViewSources sources_;
    test::GameInvariants invariants_{world_, kFrame};
    std::array<ScreenSpot, game::dev::kButtonNames.size()> buttons_{};
    std::array<bool, game::dev::kWindowNames.size()> windows_{};
    std::array<std::int64_t, game::dev::kWindowNames.size()> openFrames_{};
    game::dev::FieldSeen field_;
    game::dev::FigureSeen figure_;
    game::dev::TutorialSeen tutorial_;
    std::int64_t closedFrames_ = 0;
    int dragLeft_ = 0;  // frames of the drag in progress
    int dragMoves_ = 0;
    engine::Vec2 dragFrom_, dragTo_;
    game::dev::LevelSeen level_;
    int lastTurn_ = 0;
    int turns_ = 0;
    bool decided_ = false;
    int outcomes_ = 0;
};

std::vector<std::uint64_t> Seeds() {
    std::vector<std::uint64_t> seeds;
    if (const char* listed = std::getenv("BB_MONKEY_SEEDS")) {
        std::stringstream in(listed);
        for (std::string seed; std::getline(in, seed, ',');)
            seeds.push_back(std::stoull(seed));
        return seeds;
    }
    return {std::begin(kSeeds), std::end(kSeeds)};
}

std::int64_t Frames() {
    const char* frames = std::getenv("BB_MONKEY_FRAMES");
    return frames ? std::stoll(frames) : kFramesPerSeed;
}

TEST(Monkey, RandomTouchesOnEveryFrameKeepTheGameSoundAndAnswering) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    for (std::uint64_t seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Monkey monkey(seed);
        monkey.Play(Frames());
        if (HasFailure())
            break;
        std::printf("seed %llu: %lld frames, %d turns, %d outcomes\n",
                    static_cast<unsigned long long>(seed), static_cast<long long>(Frames()),
                    monkey.turns(), monkey.outcomes());
        EXPECT_GT(monkey.turns(), 0) << "no figure the monkey dropped started a turn";
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

}  // namespace
