// A frame of the real game at level 1, windows shown, waiting for play: the game's own steady
// state must not allocate either.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "support/frame_loop.hpp"

namespace {

void BM_GameFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    engine::World world;  // its own store is memory only: a benchmark leaves no saved data behind
    game::StartGame(world, content);
    for (int i = 0; i < 300; ++i)
        world.Tick(1.0 / 60.0);  // every fade and pop is over

    bench::RunFrames(state, [&] { world.Tick(1.0 / 60.0); });
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
