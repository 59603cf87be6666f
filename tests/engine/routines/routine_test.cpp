/*
 * Runs coroutines in a small world and checks when they resume, what stops them and in which order
 * their locals go. Starting a body on an active host runs it up to its first wait inside the call;
 * ticking the world then advances time and resumes what is due. The bodies push notes into a
 * journal, which the tests compare exactly, so order counts. The journal is declared before the
 * world and so outlives it, as routines may write to it while they are torn down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/routines/waits.hpp"
#include "support/recorder.hpp"

using engine::Routine;
using engine::World;
using test::Journal;
using test::kFrame;
using ::testing::ElementsAre;

namespace {

struct Host : engine::Behaviour {};

// Records its destruction so tests can see a stopped routine's locals go away.
struct Guard {
    Journal* j;
    const char* note = "locals destroyed";
    ~Guard() { j->push_back(note); }
};

Host& MakeHost(World& world) {
    return world.CreateObject("host").AddComponent<Host>();
}

void TickUntil(World& world, int frames) {
    for (int i = 0; i < frames; ++i)
        world.Tick(kFrame);
}

}  // namespace

TEST(Routines, RunAtOnceToFirstWaitThenResumeWhenGameTimeIsReached) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    // The lambda has a name because a coroutine reaches its captures through the closure object. A
    // closure that died after the start call would leave the resumed body reading a dead object.
    auto body = [&]() -> Routine {
        j.push_back("begin@" + std::to_string(world.time().frameCount()));
        co_await engine::WaitForSeconds(0.5f);
        j.push_back("after@" + std::to_string(world.time().frameCount()));
    };
    host.StartCoroutine(body());
    EXPECT_THAT(j, ElementsAre("begin@0"));
    // Half a second spans 30 frames, so after 29 the wait is still pending and the next tick ends
    // it.
    TickUntil(world, 29);
    EXPECT_EQ(j.size(), 1u);
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("begin@0", "after@30"));
}

TEST(Routines, GameWaitsFollowTimeScaleRealWaitsDoNot) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    // At half speed 60 frames add up to 0.5 s of game time, while the real-time wait is over after
    // 30, so the routine started second finishes first.
    world.time().SetTimeScale(0.5f);
    auto game = [&]() -> Routine {
        co_await engine::WaitForSeconds(0.5f);
        j.push_back("game@" + std::to_string(world.time().frameCount()));
    };
    auto real = [&]() -> Routine {
        co_await engine::WaitForSecondsRealtime(0.5f);
        j.push_back("real@" + std::to_string(world.time().frameCount()));
    };
    host.StartCoroutine(game());
    host.StartCoroutine(real());
    TickUntil(world, 60);
    EXPECT_THAT(j, ElementsAre("real@30", "game@60"));
}

TEST(Routines, NextFrameEndOfFrameAndConditionWaits) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    bool flag = false;
    auto body = [&]() -> Routine {
        co_await engine::NextFrame{};
        j.push_back("next@" + std::to_string(world.time().frameCount()));
        // Entered during frame 1, this wait ends in that same frame, hence eof@1 and not eof@2.
        co_await engine::WaitForEndOfFrame{};
        j.push_back("eof@" + std::to_string(world.time().frameCount()));
        // The condition is false through frame 3 and true once the flag is set, so the routine
        // resumes in frame 4.
        co_await engine::WaitUntil([&] { return flag; });
        j.push_back("cond@" + std::to_string(world.time().frameCount()));
    };
    host.StartCoroutine(body());
    TickUntil(world, 3);
    flag = true;
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("next@1", "eof@1", "cond@4"));
}

TEST(Routines, ReusableWaitObjectAndTimedWaitsResumeInExpiryOrder) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    engine::WaitForSeconds tick(0.1f);
    auto looping = [&]() -> Routine {
        for (int i = 0; i < 3; ++i)
            co_await tick;
        j.push_back("loop done");
    };
    // Name and delay are taken by value, which copies them into the coroutine's own frame;
    // references to the caller's temporaries would dangle after the first wait.
    auto named = [&](std::string n, float s) -> Routine {
        co_await engine::WaitForSeconds(s);
        j.push_back(n);
    };
    host.StartCoroutine(named("late", 0.31f));
    host.StartCoroutine(looping());
    host.StartCoroutine(named("early", 0.05f));
    // All three expire within one long frame: they run in the order their waits expire.
    world.Tick(1.0);
    // Counted from expiry to expiry the loop would end at 0.3 s, before late at 0.31 s. It ends
    // last because each new wait begins only when a frame resumes the loop.
    world.Tick(1.0);
    world.Tick(1.0);
    EXPECT_THAT(j, ElementsAre("early", "late", "loop done"));
}

TEST(Routines, DeactivationAndDestroyStopOwnedRoutinesAndDestroyTheirLocals) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    auto body = [&]() -> Routine {
        Guard g{&j};
        co_await engine::NextFrame{};
        j.push_back("resumed");
    };
    host.StartCoroutine(body());
    host.gameObject().SetActive(false);
    EXPECT_THAT(j, ElementsAre("locals destroyed"));
    // Making the object active again does not bring the stopped routine back.
    host.gameObject().SetActive(true);
    TickUntil(world, 2);
    EXPECT_THAT(j, ElementsAre("locals destroyed"));

    j.clear();
    host.StartCoroutine(body());
    world.DestroyImmediate(host.gameObject());
    EXPECT_THAT(j, ElementsAre("locals destroyed"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST(Routines, DisablingTheBehaviourKeepsItsRoutines) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    auto body = [&]() -> Routine {
        co_await engine::NextFrame{};
        j.push_back("resumed");
    };
    host.StartCoroutine(body());
    // Unlike deactivating the game object, switching off the behaviour leaves its routines
    // running.
    host.SetEnabled(false);
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("resumed"));
}

TEST(Routines, StopByHandleStopAllAndHarmlessStops) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    auto body = [&](std::string n) -> Routine {
        co_await engine::NextFrame{};
        j.push_back(n);
    };
    auto a = host.StartCoroutine(body("a"));
    host.StartCoroutine(body("b"));
    host.StopCoroutine(a);
    // A handle may be stopped twice, and an empty one may be passed too; neither disturbs b.
    host.StopCoroutine(a);
    host.StopCoroutine({});
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("b"));
    EXPECT_FALSE(host.IsRunning(a));
    host.StartCoroutine(body("c"));
    host.StopAllCoroutines();
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("b"));
}

TEST(Routines, RoutineThatStopsItselfNeverResumes) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    auto body = [&]() -> Routine {
        Guard g{&j};
        host.gameObject().SetActive(false);  // stops this very routine
        j.push_back("still running until the wait");
        // The body is running when it is stopped, and a coroutine can be destroyed only while
        // suspended, so it carries on to this wait and its locals go there.
        co_await engine::NextFrame{};
        j.push_back("must not resume");
    };
    host.StartCoroutine(body());
    host.gameObject().SetActive(true);
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("still running until the wait", "locals destroyed"));
}

TEST(Routines, StartOnInactiveObjectIsRefusedWithALogLine) {
    World world;
    engine::LogCapture log;
    Host& host = MakeHost(world);
    host.gameObject().SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling body() only creates the routine in a suspended state; the refused start does not
    // resume it, so ran stays false.
    auto h = host.StartCoroutine(body());
    EXPECT_TRUE(h.IsNone());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive"));
}

TEST(Routines, DetachedTaskSurvivesDeactivationButNotItsOwnersRemoval) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    auto body = [&](std::string n) -> Routine {
        co_await engine::WaitForSecondsRealtime(0.1f);
        j.push_back(n);
    };
    // The host's id ties even a detached routine to its owner: deactivation leaves it alone,
    // removal ends it. Its 0.1 s take six frames, well within the ten ticked.
    world.routines().Start(body("survives"), host.Id(), /*detached=*/true);
    host.gameObject().SetActive(false);
    TickUntil(world, 10);
    EXPECT_THAT(j, ElementsAre("survives"));

    world.routines().Start(body("owner gone"), host.Id(), true);
    world.DestroyImmediate(host.gameObject());
    TickUntil(world, 10);
    EXPECT_THAT(j, ElementsAre("survives"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST(Routines, AwaitingAChildRoutineWaitsForItsEnd) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    auto child = [&]() -> Routine {
        j.push_back("child start");
        co_await engine::NextFrame{};
        j.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        // The child runs to its first wait at once, as part of the parent's start. It ends in
        // frame 1 and the parent goes on in the frame after, so the last note says 2.
        co_await child();
        j.push_back("parent after child@" + std::to_string(world.time().frameCount()));
    };
    host.StartCoroutine(parent());
    TickUntil(world, 3);
    EXPECT_THAT(j, ElementsAre("child start", "child end", "parent after child@2"));
}

namespace {

// A three-level chain: the host's routine awaits a middle one that awaits a leaf taking five
// one-frame steps. Stopping the top must end the whole chain, the leaf before the top's locals
// go (a child may hold references to them).
struct Chain {
    // Declaration order matters: the world must exist before the host is made in it, and the
    // journal must outlive the world whose routines write to it.
    Journal j;
    World world;
    Host& host = MakeHost(world);
    engine::RoutineHandle top;
    int leafSteps = 0;

    Routine Leaf() {
        Guard g{&j};
        for (int i = 0; i < 5; ++i) {
            co_await engine::NextFrame{};
            ++leafSteps;
        }
    }
    Routine Middle() {
        co_await Leaf();
        j.push_back("middle resumed");
    }
    Routine Top() {
        Guard g{&j, "top locals destroyed"};
        co_await Middle();
        j.push_back("top resumed");
    }
};

}  // namespace

TEST(Routines, StoppingARoutineEndsTheChildRoutinesItAwaits) {
    const struct {
        const char* how;
        void (*stop)(Chain&);
    } cases[] = {
        {"deactivation", [](Chain& c) { c.host.gameObject().SetActive(false); }},
        {"destruction", [](Chain& c) { c.world.DestroyImmediate(c.host.gameObject()); }},
        {"stop by handle", [](Chain& c) { c.host.StopCoroutine(c.top); }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.how);
        Chain c;
        c.top = c.host.StartCoroutine(c.Top());
        c.world.Tick(kFrame);
        // Starting the top runs all three levels to the leaf's wait, and one tick completes one of
        // its five steps, so the stop hits a chain that is still waiting.
        ASSERT_EQ(c.leafSteps, 1);
        tc.stop(c);
        EXPECT_THAT(c.j, ElementsAre("locals destroyed", "top locals destroyed"));
        EXPECT_EQ(c.world.routines().RunningCount(), 0u);
        TickUntil(c.world, 10);
        EXPECT_EQ(c.leafSteps, 1);
        EXPECT_THAT(c.j, ElementsAre("locals destroyed", "top locals destroyed"));
    }
}

TEST(Routines, AChildThatStopsItsParentRunsOnToItsNextWaitAndEndsThere) {
    Journal j;
    World world;
    Host& host = MakeHost(world);
    engine::RoutineHandle parentHandle;
    auto child = [&]() -> Routine {
        Guard g{&j};
        // This wait lets StartCoroutine return and fill parentHandle, which is still empty during
        // the child's first run.
        co_await engine::NextFrame{};
        host.StopCoroutine(parentHandle);
        j.push_back("child runs on to its wait");
        // Stopping the parent also ends the child it awaits, but the running child gets as far as
        // this wait before its locals go.
        co_await engine::NextFrame{};
        j.push_back("child must not resume");
    };
    auto parent = [&]() -> Routine {
        co_await child();
        j.push_back("parent must not resume");
    };
    parentHandle = host.StartCoroutine(parent());
    TickUntil(world, 5);
    EXPECT_THAT(j, ElementsAre("child runs on to its wait", "locals destroyed"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST(Routines, ARoutineMerelyWaitedForOutlivesTheStoppedWaiter) {
    Journal j;
    World world;
    Host& waiterHost = MakeHost(world);
    Host& workerHost = MakeHost(world);
    auto worker = [&]() -> Routine {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        j.push_back("worker done");
    };
    auto waiter = [&](engine::RoutineHandle h) -> Routine {
        // Waiting through a handle does not make the worker a child: stopping the waiter leaves
        // the worker to finish its two frames, whereas a routine awaited directly would end with
        // it.
        co_await engine::WaitForRoutine(h);
        j.push_back("waiter must not resume");
    };
    auto work = workerHost.StartCoroutine(worker());
    waiterHost.StartCoroutine(waiter(work));
    waiterHost.gameObject().SetActive(false);
    EXPECT_TRUE(workerHost.IsRunning(work));
    TickUntil(world, 3);
    EXPECT_THAT(j, ElementsAre("worker done"));
}
