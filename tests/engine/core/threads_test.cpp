// Worlds share nothing mutable: natively, two worlds run on two threads at once. Object slots,
// routine frames, the log sink and the current world belong to the thread.
#ifndef __EMSCRIPTEN__
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/routines/waits.hpp"

using engine::World;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 200;

// Every frame: removes the piece made last frame, makes a new one and starts a routine that
// logs its label in the next frame.
struct Churn : engine::Behaviour {
    std::string label;
    int resumed = 0;
    engine::Ref<engine::GameObject> last;
    engine::Ref<engine::GameObject> first;
    void Update() override {
        if (engine::GameObject* piece = last.Get())
            world().Destroy(*piece);
        last = world().CreateObject("piece");
        if (!first)
            first = last;
        StartCoroutine(Step());
    }
    engine::Routine Step() {
        co_await engine::NextFrame{};
        ++resumed;
        engine::Log::Warning(label);
    }
};

struct Outcome {
    bool noWorldAtStart = false;
    std::size_t liveAtStart = 1;
    std::size_t liveAfter = 1;
    int resumed = 0;
    bool firstPieceGone = false;
    std::size_t ownLines = 0;
    std::size_t otherLines = 0;
};

void ChurnFor(const std::string& label, const std::string& other, std::latch& start, Outcome& out) {
    out.noWorldAtStart = World::Current() == nullptr;
    out.liveAtStart = engine::ObjectDB::LiveCount();
    engine::LogCapture log;
    {
        World world;
        Churn& churn = world.CreateObject("churn").AddComponent<Churn>();
        churn.label = label;
        start.arrive_and_wait();
        for (int i = 0; i < kFrames; ++i)
            world.Tick(kFrame);
        out.resumed = churn.resumed;
        out.firstPieceGone = !churn.first;
    }
    out.liveAfter = engine::ObjectDB::LiveCount();
    for (const auto& e : log.Entries()) {
        out.ownLines += e.message == label;
        out.otherLines += e.message == other;
    }
}

template <int N>
struct Probe : engine::WorldSystem {
    explicit Probe(World& w) : WorldSystem(w) {}
    int tag = N;
};

constexpr int kProbes = 48;

// Uses every probe type, from the first or from the last, then checks that each type finds its
// own system.
template <bool FromLast, int... N>
bool UsesEveryProbe(World& world, std::integer_sequence<int, N...>) {
    (world.Use<Probe<FromLast ? kProbes - 1 - N : N>>(), ...);
    return ((world.TryGet<Probe<N>>() && world.TryGet<Probe<N>>()->tag == N) && ...);
}

}  // namespace

TEST(WorldThreads, TwoWorldsRunAtOnceWithTheirOwnObjectsRoutinesAndLogs) {
    // This thread's world and capture stay untouched by the other threads.
    engine::LogCapture mainLog;
    World mainWorld;
    mainWorld.CreateObject("main");
    const std::size_t mainLive = engine::ObjectDB::LiveCount();

    std::latch start(2);
    Outcome a, b;
    std::thread ta(ChurnFor, "from a", "from b", std::ref(start), std::ref(a));
    std::thread tb(ChurnFor, "from b", "from a", std::ref(start), std::ref(b));
    ta.join();
    tb.join();

    for (const Outcome* o : {&a, &b}) {
        EXPECT_TRUE(o->noWorldAtStart) << "the current world is this thread's";
        EXPECT_EQ(o->liveAtStart, 0u);
        EXPECT_EQ(o->liveAfter, 0u);
        EXPECT_EQ(o->resumed, kFrames - 1) << "the last frame's routine is still waiting";
        EXPECT_TRUE(o->firstPieceGone);
        EXPECT_EQ(o->ownLines, static_cast<std::size_t>(kFrames - 1));
        EXPECT_EQ(o->otherLines, 0u);
    }
    EXPECT_EQ(World::Current(), &mainWorld);
    EXPECT_EQ(engine::ObjectDB::LiveCount(), mainLive);
    EXPECT_TRUE(mainLog.Entries().empty());
}

TEST(WorldThreads, SystemTypesFirstUsedOnTwoThreadsAtOnceGetTheirOwnSlots) {
    bool okA = false, okB = false;
    std::latch start(2);
    // Opposite orders, so both threads number new types at the same time.
    std::thread ta([&] {
        World world;
        start.arrive_and_wait();
        okA = UsesEveryProbe<false>(world, std::make_integer_sequence<int, kProbes>{});
    });
    std::thread tb([&] {
        World world;
        start.arrive_and_wait();
        okB = UsesEveryProbe<true>(world, std::make_integer_sequence<int, kProbes>{});
    });
    ta.join();
    tb.join();
    EXPECT_TRUE(okA);
    EXPECT_TRUE(okB);
}
#endif
