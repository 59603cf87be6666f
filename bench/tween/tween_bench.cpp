// The tween phase under load: 10,000 endless tweens of every kind advanced each frame, and a
// churn of short tweens that each start the next one when they complete (the pool's reuse).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "support/frame_loop.hpp"

namespace {

namespace tween = engine::tween;

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;

// Runs the measured frames and adds the time per tween to the counters.
void MeasureTweens(benchmark::State& state, engine::World& world, int tweensPerFrame) {
    bench::FrameRun run = bench::RunFrames(state, [&] { world.Tick(kFrame); });
    state.counters["ns_per_tween"] =
        static_cast<double>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(run.elapsed).count()) /
        (run.Frames() * tweensPerFrame);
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

    MeasureTweens(state, world, kTweens);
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

    MeasureTweens(state, world, kRelays);
    benchmark::DoNotOptimize(relays[0].completed);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
