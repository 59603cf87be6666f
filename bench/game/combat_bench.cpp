// The combat at its peak (bench/support/combat_peak.hpp), simulated: the game's own frame cost.
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/combat_peak.hpp"
#include "support/frame_loop.hpp"

namespace {

using bench::CombatPeak;

void BM_CombatPeak(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    CombatPeak peak;
    // These 720 frames are three whole turns, so the first measured frame opens a new turn with a
    // fresh volley.
    for (int i = 0; i < CombatPeak::kWarmUpFrames; ++i)
        peak.Frame();
    // The count runs from construction, so the warm-up's deaths are subtracted below.
    const long deathsBefore = peak.deaths();
    bench::FrameRun run = bench::RunFrames(state, [&] { peak.Frame(); });
    // Turns may be fractional: 600 frames count as 2.5, though enemies are placed again only as a
    // turn begins.
    state.counters["deaths_per_turn"] =
        static_cast<double>(peak.deaths() - deathsBefore) / CombatPeak::Turns(run.Frames());
    state.counters["frame_us"] =
        std::chrono::duration<double, std::micro>(run.elapsed).count() / run.Frames();
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_CombatPeak)->Unit(benchmark::kMicrosecond);

}  // namespace
