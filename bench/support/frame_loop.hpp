#pragma once
// The measured loop of every frame benchmark: one frame per benchmark iteration, with the heap
// allocations counted across them and the thread's CPU time they took. Sets the
// `allocs_per_frame` counter and hands back what was measured for the benchmark's own counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "support/counting_allocator.hpp"
#include "support/cpu_clock.hpp"

namespace bench {

struct FrameRun {
    std::uint64_t frames = 0;
    std::uint64_t allocations = 0;
    ThreadCpuClock::duration elapsed{};

    // Never zero, so per-frame figures can divide by it.
    double Frames() const { return static_cast<double>(frames ? frames : 1); }
};

template <class Frame>
FrameRun RunFrames(benchmark::State& state, Frame&& frame) {
    FrameRun run;
    const std::uint64_t before = AllocationCount();
    const auto start = ThreadCpuClock::now();
    for (auto _ : state) {
        frame();
        ++run.frames;
    }
    run.elapsed = ThreadCpuClock::now() - start;
    run.allocations = AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(run.allocations) / run.Frames();
    return run;
}

}  // namespace bench
