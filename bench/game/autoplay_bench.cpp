// Whole levels of the headless game played by the bot, one level per iteration. The warm-up plays
// every authored level once (`warmup_levels`), so the enemy pool, the figure supply and every
// buffer have seen each level before the measured ones, which a played level must not allocate
// in again. `realtime_factor` is the game time played per CPU second (60 frames a game second);
// `allocs_per_frame` counts only the measured battles' frames (from PLAY to the outcome), not
// the loading of the next level between them. With BB_BENCH_ALLOC_TRACE=1 the call stack of the
// first such allocation is printed.
#include <benchmark/benchmark.h>

#include "app/native/autoplay_bot.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "game/config/running_config.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "support/counting_allocator.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool InBattle(const game::dev::PlayerView& view) {
    return view.level.present && view.level.started &&
           view.level.result == game::dev::LevelResult::Playing;
}

void BM_AutoplayLevel(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    engine::World world;  // its own store is memory only: a benchmark leaves no saved data behind
    world.random().Seed(1);
    world.Use<engine::RenderSystem>().SetBuildsList(false);  // as in the headless runner
    game::StartGame(world, content);
    app::AutoplayBot bot(world, world.Use<game::RunningConfig>().Balance(), kFrame);

    const bool trace = bench::AllocationTraceWanted();
    std::uint64_t frames = 0, battleFrames = 0, battleAllocations = 0;
    // One level to its outcome; false when the bot found the game stuck.
    auto playLevel = [&](bool measured) {
        for (;;) {
            const bool battle = InBattle(bot.View());
            const std::uint64_t before = bench::AllocationCount();
            if (measured && battle && trace)
                bench::WatchAllocations();
            world.Tick(kFrame);
            bench::StopWatchingAllocations();
            bot.AfterFrame();
            if (measured) {
                ++frames;
                if (battle && InBattle(bot.View())) {
                    ++battleFrames;
                    battleAllocations += bench::AllocationCount() - before;
                    bench::KeepWatched();
                }
            }
            if (bot.TakeOutcome())
                return true;
            if (bot.Failure())
                return false;
        }
    };
    const auto warmupLevels = static_cast<int>(content.flow.levels.size());
    for (int level = 0; level < warmupLevels; ++level) {
        if (!playLevel(false)) {
            state.SkipWithError(bot.Failure()->c_str());
            return;
        }
    }
    for (auto _ : state) {
        if (!playLevel(true)) {
            state.SkipWithError(bot.Failure()->c_str());
            break;
        }
    }
    const double played = static_cast<double>(frames) * kFrame;
    state.counters["realtime_factor"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["frames_per_level"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(battleAllocations) /
                                         static_cast<double>(battleFrames ? battleFrames : 1);
    state.counters["warmup_levels"] = warmupLevels;
    if (trace)
        bench::ReportWatched("BM_AutoplayLevel");
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond);

}  // namespace
