// Headless runner: the game on the fake clock at 1/60 s per frame, as fast as the CPU allows.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/app_info.hpp"

namespace {

struct Options {
    long frames = 600;
};

// A repeated --frames overrides the earlier one. As the last argument, without a value, it falls
// through and is reported as unknown.
bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless")
            continue;
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            out.frames = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character it cannot use, so "12x" leaves `end` on the x
            // and is refused.
            if (!end || *end != '\0' || out.frames < 0) {
                std::fprintf(stderr, "--frames expects a non-negative whole number\n");
                return false;
            }
            continue;
        }
        std::fprintf(stderr, "unknown option: %s\n", argv[i]);
        return false;
    }
    return true;
}

}  // namespace

// Bad options exit with 2 before a world is made.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options))
        return 2;
    engine::World world;
    engine::Log::Info(std::string(game::kGameTitle) + " " + game::kGameVersion + " (headless)");
    // The quit request is read before each tick, so 0 frames tick nothing; the default 600 cover
    // 10 seconds of game time.
    for (long f = 0; f < options.frames && !world.application().QuitRequested(); ++f)
        world.Tick(1.0 / 60.0);
    engine::Log::Info("Ran " + std::to_string(world.time().frameCount()) + " frames");
    return 0;
}
