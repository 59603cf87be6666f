#include "app/sdl/sdl_window.hpp"

#include <SDL.h>

#include <cstdio>

#include "app/gl/font_file.hpp"
#include "app/gl/gl_renderer.hpp"
#include "app/sdl/font_locator.hpp"
#include "app/sdl/frame_pacer.hpp"
#include "app/sdl/sdl_audio.hpp"
#include "app/sdl/sdl_haptics.hpp"
#include "app/sdl/sdl_input.hpp"
#include "app/sdl/sdl_output.hpp"
#include "app/sdl/sdl_session.hpp"
#include "app/sdl/viewport.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/services/haptics_system.hpp"

namespace bb::sdl {
namespace {

constexpr const char* kTitle = "Block Bastion";
constexpr double kFixedFrameSeconds = 1.0 / 60.0;

int Fail(const char* what) {
    std::fprintf(stderr, "block-bastion: %s: %s\n", what, SDL_GetError());
    return 1;
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "block-bastion: %s\n", what.c_str());
    return 1;
}

// The font, its glyph atlas and the renderer, made in the output's GL context.
class Drawing {
  public:
    explicit Drawing(const std::string& fontPath) : atlas_(font_), renderer_(atlas_) {
        if (gl::LoadFontFile(fontPath, font_, error_) && renderer_.Start(error_))
            ok_ = true;
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    gl::GlRenderer& renderer() { return renderer_; }

  private:
    engine::FontFace font_;
    engine::GlyphAtlas atlas_;
    gl::GlRenderer renderer_;
    std::string error_;
    bool ok_ = false;
};

void ApplyHints() {
    // Touches and the mouse are read separately; neither should also pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Keeps the window's haptics installed in the world for the length of the run only.
class HapticsInstall {
  public:
    HapticsInstall(engine::World& world, engine::HapticsBackend* backend)
        : haptics_(world.Use<engine::HapticsSystem>()) {
        haptics_.SetBackend(backend);
    }
    ~HapticsInstall() { haptics_.SetBackend(nullptr); }
    HapticsInstall(const HapticsInstall&) = delete;
    HapticsInstall& operator=(const HapticsInstall&) = delete;

  private:
    engine::HapticsSystem& haptics_;
};

// Keeps the window's sound installed in the world for the length of the run only.
class AudioInstall {
  public:
    AudioInstall(engine::World& world, SdlAudio& audio)
        : audio_(world.Use<engine::audio::AudioSystem>()) {
        if (audio.ok())
            audio_.SetBackend(&audio);
    }
    ~AudioInstall() {
        audio_.SetBackend(nullptr);
        audio_.SetPaused(false);
    }
    AudioInstall(const AudioInstall&) = delete;
    AudioInstall& operator=(const AudioInstall&) = delete;

    // Silent while the player is away (focus lost, minimised, hidden); on again on return.
    void Follow(const SDL_Event& event) {
        if (event.type != SDL_WINDOWEVENT)
            return;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                audio_.SetPaused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                audio_.SetPaused(false);
                break;
            default:
                break;
        }
    }

  private:
    engine::audio::AudioSystem& audio_;
};

// The player is leaving the game, maybe for good (the system may end a background app).
bool LeavesTheGame(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                   event.window.event == SDL_WINDOWEVENT_HIDDEN;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
        case SDL_QUIT:
            return true;
        default:
            return false;
    }
}

// How window coordinates map onto the frame drawn now (the window may have been resized).
PointerSpace SpaceFor(const SdlOutput& output) {
    PointerSpace space;
    output.PixelSize(space.pixelWidth, space.pixelHeight);
    space.viewport = FitViewport(space.pixelWidth, space.pixelHeight);
    output.PixelsPerPoint(space.pixelsPerPointX, space.pixelsPerPointY);
    return space;
}

// One frame: the screen follows the viewport, the world advances, its render list is drawn.
void TickAndDraw(engine::World& world, SdlOutput& output, gl::GlRenderer& renderer,
                 const PointerSpace& space, double frameSeconds) {
    world.screen().SetSize(space.viewport.width, space.viewport.height);
    world.Tick(frameSeconds);
    output.Bind();
    renderer.Draw(world.Use<engine::RenderSystem>().list(), space.viewport, space.pixelWidth,
                  space.pixelHeight);
    output.Present();
}

int RunScreenshot(engine::World& world, const WindowOptions& options,
                  const std::function<void()>& afterEachFrame, const std::string& fontPath) {
    SdlOutput output = SdlOutput::OpenOffscreen(options.width, options.height, options.samples);
    if (!output.ok())
        return Fail("cannot draw offscreen: " + output.error());
    Drawing drawing(fontPath);
    if (!drawing.ok())
        return Fail("cannot draw offscreen: " + drawing.error());
    const long frames = options.frames < 0 ? 1 : options.frames;
    for (long f = 0; f < frames && !world.application().QuitRequested(); ++f) {
        TickAndDraw(world, output, drawing.renderer(), SpaceFor(output), kFixedFrameSeconds);
        if (afterEachFrame)
            afterEachFrame();
    }
    if (!output.SavePng(*options.screenshotPath))
        return Fail("cannot write the screenshot");
    return 0;
}

int RunOnScreen(engine::World& world, const WindowOptions& options,
                const std::function<void()>& afterEachFrame, const std::string& fontPath) {
    SdlOutput output =
        SdlOutput::OpenWindow(kTitle, options.width, options.height, options.samples);
    if (!output.ok())
        return Fail("cannot open the window: " + output.error());
    Drawing drawing(fontPath);
    if (!drawing.ok())
        return Fail("cannot draw in the window: " + drawing.error());
    SdlHaptics haptics;
    HapticsInstall installed(world, &haptics);
    SdlAudio sound;
    AudioInstall soundInstalled(world, sound);
    SdlInput input(world);
    FramePacer pacer;
    PointerSpace space = SpaceFor(output);
    bool closed = false;
    for (long f = 0; !closed && (options.frames < 0 || f < options.frames) &&
                     !world.application().QuitRequested();) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                closed = true;
            if (LeavesTheGame(event))
                world.prefs().Flush();
            haptics.HandleEvent(event);
            soundInstalled.Follow(event);
            input.HandleEvent(event, space);
        }
        if (closed)
            break;
        if (output.Hidden()) {
            // No time passes while nobody can see the game; sleep until something happens.
            SDL_WaitEventTimeout(nullptr, 100);
            pacer.Restart();
            continue;
        }
        const int rate = world.application().targetFrameRate();
        // Input that arrives before the next frame refers to what this frame shows.
        space = SpaceFor(output);
        TickAndDraw(world, output, drawing.renderer(), space, pacer.BeginFrame(rate));
        ++f;
        if (afterEachFrame)
            afterEachFrame();
        pacer.WaitForFrameEnd(rate);
    }
    return 0;
}

}  // namespace

int RunWindow(engine::World& world, const WindowOptions& options,
              std::function<void()> afterEachFrame) {
    const bool screenshot = options.screenshotPath.has_value();
    ApplyHints();
    // Screenshots draw into memory, so they need no display and no devices.
    SdlSession session(screenshot ? SDL_INIT_EVENTS
                                  : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    if (!session.ok())
        return Fail("cannot start the window libraries");
    const FontSearch font = FindFont(options.fontPath);
    if (font.found.empty()) {
        std::fprintf(stderr, "block-bastion: %s\n", DescribeMissingFont(font).c_str());
        return 2;
    }
    return screenshot ? RunScreenshot(world, options, afterEachFrame, font.found)
                      : RunOnScreen(world, options, afterEachFrame, font.found);
}

bool HasDisplay() {
#if defined(__linux__)
    // On Linux a display needs one of these; without them, probing only prints driver noise.
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const char* forced = SDL_getenv("SDL_VIDEODRIVER");
    if ((!x11 || !*x11) && (!wayland || !*wayland) && (!forced || !*forced))
        return false;
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // With no display answering, video falls back to drivers that draw nowhere: no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real =
        driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

}  // namespace bb::sdl
