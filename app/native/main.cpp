// The native game: a window (SDL2), or headless on the fake clock, or one screenshot.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/native/audio_out.hpp"
#include "app/native/autoplay_run.hpp"
#include "app/native/dev_session.hpp"
#include "app/native/options.hpp"
#include "app/native/simulation.hpp"
#include "app/sdl/sdl_window.hpp"
#include "engine/core/world.hpp"
#include "engine/services/haptics_system.hpp"
#include "engine/services/json_lines_analytics_sink.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/storage/data_dir.hpp"
#include "engine/storage/data_dir_lock.hpp"
#include "engine/storage/prefs.hpp"
#include "game/common/app_info.hpp"
#include "game/config/running_config.hpp"
#include "game/content/content_error.hpp"
#include "game/publishing/analytics_service.hpp"
#include "game/publishing/page_opener.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "game/ui/resources_view/dev_reward.hpp"

namespace {

constexpr long kDefaultHeadlessFrames = 600;

// The repo's content/ folder, found from the executable's own location.
std::string DefaultContentDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "content" / "catalogue.json", ec))
            return (dir / "content").string();
    }
    return "content";
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "block-bastion: %s\n%s\n", error.c_str(), app::kUsage);
        return 2;
    }
    // A simulation is headless and in memory: no data folder is looked for, locked or touched.
    if (options.simulate)
        return app::RunSimulation(options.simulation,
                                  options.contentDir.value_or(DefaultContentDir()), options.screen,
                                  stdout, stderr);
    bool windowed = !options.headless && !options.screenshot;
    if (windowed && !bb::sdl::HasDisplay()) {
        std::fprintf(stderr,
                     "No display found: run `./play --headless` to play without a window.\n");
        return 1;
    }

    app::DevSession dev;  // outlives the world, which it listens to
    if (!dev.Open(options, error)) {
        std::fprintf(stderr, "block-bastion: %s\n", error.c_str());
        return 2;
    }
    app::AudioOut audioOut;  // outlives the world, which plays into it
    if (options.audioOut && !audioOut.Open(*options.audioOut, error)) {
        std::fprintf(stderr, "block-bastion: %s\n", error.c_str());
        return 2;
    }

    std::filesystem::path dataDir = engine::ResolveDataDir(
        options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
    // A second copy on the same folder stops before reading or writing anything there.
    engine::DataDirLock lock(dataDir);
    if (lock.state() == engine::DataDirLock::State::InUse) {
        std::fprintf(stderr, "block-bastion: %s\n", lock.error().c_str());
        return 1;
    }
    if (lock.state() == engine::DataDirLock::State::Unavailable)
        engine::Log::Warning(lock.error() + "; playing on without it");

    game::GameContent content;
    try {
        content = game::LoadGameContent(options.contentDir.value_or(DefaultContentDir()));
    } catch (const game::ContentError& e) {
        std::fprintf(stderr, "block-bastion: bad content: %s\n", e.what());
        return 2;
    }

    // A developer build has the developer panel, whatever the content's build flag says.
    if (options.dev)
        content.publishing.settings.DevPanel = true;

    engine::PrefsStore store(dataDir);
    engine::JsonLinesAnalyticsSink analytics(dataDir);

    int status = 0;
    {
        engine::World world;
        world.Use<Nimbrel::Scripts::AnalyticsService>().SetSink(&analytics);
        // Only a player at a window can follow a page; headless runs and screenshots open none.
        engine::UrlOpener browser;
        if (windowed)
            world.Use<Nimbrel::Scripts::PageOpener>().SetOpener(&browser);
        engine::ScopedPrefsBinding binding(world, store);
        // Seeded runs repeat exactly; headless runs are seeded by default for that reason.
        if (options.seed) {
            world.random().Seed(*options.seed);
        } else if (windowed) {
            world.random().Seed(static_cast<std::uint64_t>(::getpid()) * 2654435761u);
        }
        if (options.headless && options.screen)
            world.screen().SetSize(options.screen->width, options.screen->height);
        engine::Log::Info(std::string(game::kGameTitle) + " " + game::kGameVersion);
        game::StartGame(world, content);
        dev.Attach(world);
        if (options.audioOut)
            audioOut.Attach(world);
        UI::ResourcesView::DevReward reward(static_cast<int>(options.reward));
        auto afterFrame = [&] {
            reward.AfterFrame(world);
            if (options.audioOut)
                audioOut.AfterFrame(world);
        };
        if (options.autoplay) {
            status = app::RunAutoplay(world, world.Use<game::RunningConfig>().Balance(),
                                      options.levels.value_or(1), stdout, stderr, afterFrame,
                                      options.persona.value_or(app::Persona::Planner),
                                      options.seed.value_or(0));
        } else if (options.headless) {
            long frames = options.frames < 0 ? kDefaultHeadlessFrames : options.frames;
            for (long f = 0; f < frames && !world.application().QuitRequested(); ++f) {
                world.Tick(1.0 / 60.0);
                afterFrame();
            }
        } else {
            bb::sdl::WindowOptions window;
            window.frames = options.frames;
            window.screenshotPath = options.screenshot;
            if (!options.msaa)
                window.samples = 0;
            if (options.screen) {
                window.width = options.screen->width;
                window.height = options.screen->height;
            }
            status = bb::sdl::RunWindow(world, window, [&] { reward.AfterFrame(world); });
        }
        if (!dev.Finish(world, error)) {
            std::fprintf(stderr, "block-bastion: %s\n", error.c_str());
            status = status ? status : 1;
        }
        if (options.audioOut && !audioOut.Finish(world, error)) {
            std::fprintf(stderr, "block-bastion: %s\n", error.c_str());
            status = status ? status : 1;
        }
    }
    // Orderly shutdown: what is still unsaved is written whatever happened to the window (a
    // write that already failed has been reported and is not tried again).
    if (!store.SavePending())
        status = status ? status : 1;
    return status;
}
