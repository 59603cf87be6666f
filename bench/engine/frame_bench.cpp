// One frame of a busy scene: 1,000 updating behaviours, 500 routines on game-time waits (some
// finishing and restarting every frame) and an event raised from every update.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"
#include "engine/events/event.hpp"
#include "engine/routines/waits.hpp"
#include "support/frame_loop.hpp"

namespace {

struct Counter {
    int hits = 0;
    void OnPulse(int v) { hits += v; }
};

struct Ticker : engine::Behaviour {
    engine::Event<int>* pulse = nullptr;
    float accumulated = 0;
    void Update() override {
        accumulated += world().time().deltaTime();
        pulse->Raise(1);
    }
};

struct Waiter : engine::Behaviour {
    engine::WaitForSeconds wait{0.25f};
    engine::WaitForSeconds shortWait{1.0f / 60.0f};
    int finished = 0;

    engine::Routine Loop() {
        for (;;)
            co_await wait;
    }
    // Ends after one frame; Update starts it again, so frames are created and freed constantly.
    engine::Routine OneShot() {
        co_await shortWait;
        ++finished;
    }
    engine::RoutineHandle shot;
    bool restarts = false;
    void Start() override { StartCoroutine(Loop()); }
    void Update() override {
        if (restarts && !IsRunning(shot))
            shot = StartCoroutine(OneShot());
    }
};

void BM_Frame(benchmark::State& state) {
    engine::World world;
    engine::Event<int> pulse;
    Counter counter;
    pulse.Add<&Counter::OnPulse>(&counter);
    for (int i = 0; i < 1000; ++i)
        world.CreateObject("ticker").AddComponent<Ticker>().pulse = &pulse;
    for (int i = 0; i < 500; ++i)
        world.CreateObject("waiter").AddComponent<Waiter>().restarts = i < 100;
    for (int i = 0; i < 120; ++i)
        world.Tick(1.0 / 60.0);  // warm-up fills pools and lists

    bench::RunFrames(state, [&] { world.Tick(1.0 / 60.0); });
    benchmark::DoNotOptimize(counter.hits);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
