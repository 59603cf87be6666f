// The tween phase under load: 10,000 endless tweens of every kind advanced each frame, and a
// churn of short tweens that each start the next one when they complete (the pool's reuse).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "support/counting_allocator.hpp"

namespace {

namespace tween = engine::tween;

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;

void Report(benchmark::State& state, std::uint64_t allocations, std::uint64_t frames,
            std::chrono::steady_clock::duration elapsed, int tweensPerFrame) {
    const double f = static_cast<double>(frames ? frames : 1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / f;
    state.counters["ns_per_tween"] =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
        (f * tweensPerFrame);
}

void BM_TweenFrame(benchmark::State& state) {
    engine::World world;
    engine::TweenSystem& tweens = engine::Tweens(world);
    tweens.Reserve(kTweens);
    float sink = 0;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform& t = world.CreateObject("animated").transform();
        const float d = 0.5f + 0.001f * static_cast<float>(i % 500);
        switch (i % 5) {
            case 0:
                tween::LocalMove(t, {1, 2, 3}, d).SetLoops(-1);
                break;
            case 1:
                tween::Scale(t, 1.25f, d).SetEase(engine::Ease::OutBack).SetLoops(-1);
                break;
            case 2:
                tween::LocalRotateZ(t, 90, d).SetEase(engine::Ease::Linear).SetLoops(-1);
                break;
            case 3:
                tween::Jump(t, {4, 0, 4}, 2, 1, d).SetLoops(-1).OnUpdate([&sink] { sink += 1; });
                break;
            default:
                tweens.Value(0, 1000, d, [&sink](int v) { sink += static_cast<float>(v); })
                    .SetTarget(t)
                    .SetLoops(-1);
                break;
        }
    }
    for (int i = 0; i < 120; ++i)
        world.Tick(kFrame);  // warm-up

    std::uint64_t frames = 0;
    const std::uint64_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.Tick(kFrame);
        ++frames;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    Report(state, bench::AllocationCount() - before, frames, elapsed, kTweens);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// Each of these tweens lasts two frames and starts its successor from its completion callback.
struct Relay {
    engine::Transform* target;
    int completed = 0;
    void Next() {
        tween::Scale(*target, completed % 2 ? 1.0f : 2.0f, 2 * kFrame).OnComplete([this] {
            ++completed;
            Next();
        });
    }
};

void BM_TweenChurn(benchmark::State& state) {
    constexpr int kRelays = 1000;
    std::vector<Relay> relays(kRelays);  // outlives the world, whose tweens point at it
    engine::World world;
    for (Relay& r : relays) {
        r.target = &world.CreateObject("relay").transform();
        r.Next();
    }
    for (int i = 0; i < 120; ++i)
        world.Tick(kFrame);

    std::uint64_t frames = 0;
    const std::uint64_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.Tick(kFrame);
        ++frames;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    Report(state, bench::AllocationCount() - before, frames, elapsed, kRelays);
    benchmark::DoNotOptimize(relays[0].completed);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
