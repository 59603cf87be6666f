// The window loop itself, run on the offscreen video driver so it needs no display: wall-clock
// frames, events reaching the engine, and the ways the loop ends.
#include "app/sdl/sdl_window.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/prefs.hpp"
#include "scoped_env.hpp"
#include "storage/scratch_dir.hpp"

namespace bb::sdl {
namespace {

SDL_Event Event(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event = Event(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

// One world serves all the runs in a test, so its frame count carries on from one RunWindow call
// to the next.
class SdlWindowTest : public ::testing::Test {
  protected:
    SdlWindowTest() {
        world.CreateObject("camera").AddComponent<engine::Camera>();
        world.application().SetTargetFrameRate(1000);  // keep the paced loop quick
    }

    // A window with no display: SDL's offscreen driver, with its GL context through EGL.
    testing::ScopedEnv driver_{"SDL_VIDEODRIVER", "offscreen"};
    // Declared after driver_, so the world is destroyed before the old driver choice is put back.
    engine::World world;
};

TEST_F(SdlWindowTest, TicksOnMeasuredTimeAndFeedsEventsToTheEngine) {
    WindowOptions options;
    options.frames = 4;
    auto& input = world.Use<engine::InputSystem>();
    // Stays empty if the press never arrives. The position checks would then be skipped without a
    // word, and the comparison after the run is what fails.
    std::optional<engine::TouchPhase> seen;
    float longest = 0;
    const int rc = RunWindow(world, options, [&] {
        const float dt = world.time().deltaTime();
        EXPECT_GT(dt, 0.0f);
        longest = std::max(longest, dt);
        // The press is queued during frame 1, so the loop picks it up for frame 2.
        if (world.time().frameCount() == 1) {
            SDL_Event press{};
            press.type = SDL_MOUSEBUTTONDOWN;
            press.button.button = SDL_BUTTON_LEFT;
            // Window y counts from the top and touch y from the bottom, so 960 in a 960 pixel high
            // window is expected as 0.
            press.button.x = 270;
            press.button.y = 960;  // the bottom edge of the game
            SDL_PushEvent(&press);
        }
        if (world.time().frameCount() == 2 && input.touchCount() == 1) {
            seen = input.GetTouch(0).phase;
            EXPECT_NEAR(input.GetTouch(0).position.x, 270, 0.5f);
            EXPECT_NEAR(input.GetTouch(0).position.y, 0, 0.5f);
        }
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(world.time().frameCount(), 4);
    EXPECT_LE(longest, 0.1f);
    EXPECT_EQ(seen, engine::TouchPhase::Began);
    EXPECT_EQ(world.screen().width(), 540);
    EXPECT_EQ(world.screen().height(), 960);
}

TEST_F(SdlWindowTest, ClosingTheWindowOrQuittingEndsTheLoop) {
    WindowOptions options;  // no frame limit: only these can end it
    EXPECT_EQ(RunWindow(world, options,
                        [&] {
                            if (world.time().frameCount() == 2) {
                                // Queued during frame 2, the event must end the loop before
                                // another tick, so the count stays at 2.
                                SDL_Event quit{};
                                quit.type = SDL_QUIT;
                                SDL_PushEvent(&quit);
                            }
                        }),
              0);
    EXPECT_EQ(world.time().frameCount(), 2);

    EXPECT_EQ(RunWindow(world, options,
                        [&] {
                            // The count goes on from 2, so this run has frames 3, 4 and 5.
                            if (world.time().frameCount() == 5)
                                world.application().Quit();
                        }),
              0);
    EXPECT_EQ(world.time().frameCount(), 5);
}

// Well inside the second between two autosaves, so only the window event can have written.
TEST_F(SdlWindowTest, LeavingTheWindowWritesTheStoreAtOnce) {
    const std::vector<std::pair<const char*, SDL_Event>> leaving = {
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
        {"sent to the background", Event(SDL_APP_WILLENTERBACKGROUND)},
    };
    for (const auto& [name, event] : leaving) {
        // Each case gets its own folder and store, so a value saved by one cannot satisfy the
        // next. The binding goes away before the store, and the store before the folder.
        engine::ScratchDir dir;
        engine::PrefsStore store(dir.Path());
        engine::ScopedPrefsBinding binding(world, store);
        // Frames are counted from here because the world keeps its total: with three frames a run,
        // the cases start at 0, 3 and 6.
        const std::int64_t start = world.time().frameCount();
        // -1 is never stored, so it shows that the third frame's read did not happen.
        std::int32_t onDiskAfterEvent = -1;
        WindowOptions options;
        options.frames = 3;
        ASSERT_EQ(RunWindow(world, options,
                            [&, &event = event] {
                                const std::int64_t frame = world.time().frameCount() - start;
                                if (frame == 1) {
                                    // This gives the autosave something to write first. The 2 set
                                    // one frame later then has to wait for the next autosave
                                    // unless the event writes it.
                                    store.SetInt("Level", 1);  // the next frame's autosave
                                } else if (frame == 2) {
                                    store.SetInt("Level", 2);
                                    // SDL_PushEvent takes a non-const pointer, and the list is
                                    // const.
                                    SDL_Event copy = event;
                                    SDL_PushEvent(&copy);
                                } else {
                                    // A second store on the same folder shows what is on disk;
                                    // asking store itself would give 2 even if nothing had been
                                    // written.
                                    onDiskAfterEvent =
                                        engine::PrefsStore(dir.Path()).GetInt("Level");
                                }
                            }),
                  0)
            << name;
        // A 1 here means only the autosave wrote, and the event did not.
        EXPECT_EQ(onDiskAfterEvent, 2) << name;
    }
}

TEST_F(SdlWindowTest, WithoutAGlContextTheWindowStopsWithAMessage) {
    // The dummy driver opens windows but offers no GL at all.
    testing::ScopedEnv dummy{"SDL_VIDEODRIVER", "dummy"};
    WindowOptions options;
    options.frames = 3;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunWindow(world, options), 1);
    // Ends the capture as well, so it comes before the check that prints the message.
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("no GL ES 3.0 context for the window"), std::string::npos) << message;
    EXPECT_EQ(world.time().frameCount(), 0) << "no frame runs unseen";
}

}  // namespace
}  // namespace bb::sdl
