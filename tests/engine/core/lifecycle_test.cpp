/*
 * Pins down when the world calls each behaviour hook and in what order. Recording behaviours push
 * lines such as "a.Start" into a Journal, a test drives frames with Tick, and the journal is
 * compared with the expected sequence; clearing it between steps limits a check to what came
 * after. Each journal is declared before its world, because destroying the world still calls
 * OnDisable and OnDestroy, which write to it. Awake and OnEnable normally run inside the call that
 * causes them, while Start, Update and LateUpdate wait for a Tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recorder.hpp"

using engine::GameObject;
using engine::World;
using test::Journal;
using test::kFrame;
using test::Recorder;
using ::testing::ElementsAre;

namespace {

// A lower kExecutionOrder runs first. Recorder's own place lies between these two, so -10, plain
// and 10 give three distinct groups to sort.
struct Late : Recorder {
    static constexpr int kExecutionOrder = 10;
    using Recorder::Recorder;
};
struct Early : Recorder {
    static constexpr int kExecutionOrder = -10;
    using Recorder::Recorder;
};

// Behaviours with one hook or none, for the world's per-hook lists.
struct Writer : engine::Behaviour {
    // Must be set before the first hook runs, since Note uses it unchecked. The tests set it right
    // after AddComponent, which is early enough because these types have no Awake or OnEnable.
    Journal* j = nullptr;
    std::string label;
    void Note(const char* hook) const { j->push_back(label + "." + hook); }
};
struct UpdateOnly : Writer {
    void Update() override { Note("Update"); }
};
struct LateOnly : Writer {
    void LateUpdate() override { Note("LateUpdate"); }
};
struct InheritsUpdate : UpdateOnly {};  // its hook comes from the type above
struct Silent : Writer {};
// Takes LateUpdate from its base and adds an order of its own, so it must run ahead of a plain
// LateOnly even when it is created later.
struct EarlyLate : LateOnly {
    static constexpr int kExecutionOrder = -5;
};

}  // namespace

TEST(Lifecycle, AwakeAndEnableAtCreationStartBeforeFirstUpdateNextFrame) {
    Journal j;
    World world;
    GameObject& go = world.CreateObject("a");
    go.AddComponent<Recorder>(j, "a");
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));
    j.clear();
    world.Tick(kFrame);
    world.Tick(kFrame);
    // Start appears once over the two frames, directly before the first Update.
    EXPECT_THAT(j, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Behaviour {
        Journal* j;
        bool done = false;
        void Update() override {
            if (done)
                return;
            done = true;
            world().CreateObject("child").AddComponent<Recorder>(*j, "child");
        }
    };
    Journal j;
    World world;
    world.CreateObject("s").AddComponent<Spawner>().j = &j;
    world.Tick(kFrame);
    // Awake and OnEnable ran inside AddComponent, in the middle of the Update pass. The new object
    // takes no part in the rest of that frame: not even its LateUpdate is called.
    EXPECT_THAT(j, ElementsAre("child.Awake", "child.OnEnable"));
    j.clear();
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("child.Start", "child.Update", "child.LateUpdate"));
}

TEST(Lifecycle, ExecutionOrderThenCreationOrder) {
    Journal j;
    World world;
    world.CreateObject("l").AddComponent<Late>(j, "late");
    world.CreateObject("d1").AddComponent<Recorder>(j, "d1");
    world.CreateObject("e").AddComponent<Early>(j, "early");
    world.CreateObject("d2").AddComponent<Recorder>(j, "d2");
    j.clear();
    world.Tick(kFrame);
    std::vector<std::string> starts;
    for (auto& s : j)
        if (s.ends_with(".Start"))
            starts.push_back(s);
    // late was created first but has order 10, so it starts last; d1 and d2 share an order and
    // fall back to creation order.
    EXPECT_THAT(starts, ElementsAre("early.Start", "d1.Start", "d2.Start", "late.Start"));
}

// The world calls Update and LateUpdate only on types that have them; the ones it calls keep
// the run order, however the types got their hooks and whenever they were added.
TEST(Lifecycle, UpdatesOnlyWhatHasThemInRunOrder) {
    Journal j;
    World world;
    auto add = [&]<class T>(const char* label) {
        T& b = world.CreateObject(label).AddComponent<T>();
        b.j = &j;
        b.label = label;
        return &b;
    };
    add.operator()<UpdateOnly>("u");
    add.operator()<Silent>("s");
    add.operator()<LateOnly>("l");
    add.operator()<InheritsUpdate>("i");
    world.Tick(kFrame);
    // The Updates come before any LateUpdate, and s leaves no trace since it has neither hook.
    EXPECT_THAT(j, ElementsAre("u.Update", "i.Update", "l.LateUpdate"));

    // Added later: merged by execution order and creation order.
    add.operator()<EarlyLate>("e");
    add.operator()<UpdateOnly>("u2");
    j.clear();
    world.Tick(kFrame);
    // e has order -5 and so precedes l, while u2 shares the order of u and i and goes behind them.
    EXPECT_THAT(j,
                ElementsAre("u.Update", "i.Update", "u2.Update", "e.LateUpdate", "l.LateUpdate"));

    // Removed ones leave the lists, the others stay in order.
    world.DestroyImmediate(world.FindFirstObjectOfType<InheritsUpdate>()->gameObject());
    j.clear();
    world.Tick(kFrame);
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("u.Update", "u2.Update", "e.LateUpdate", "l.LateUpdate", "u.Update",
                               "u2.Update", "e.LateUpdate", "l.LateUpdate"));
}

// An Update that enables, disables or removes others decides at once who else runs in this
// frame: only those after it in run order, each once, as each stands when its turn comes.
TEST(Lifecycle, AnUpdateThatSwitchesOthersChangesWhoRunsAfterItInTheSameFrame) {
    struct Switcher : Writer {
        std::vector<UpdateOnly*> enable, disable;
        GameObject* remove = nullptr;
        bool armed = false;
        void Update() override {
            Note("Update");
            if (!armed)
                return;
            armed = false;
            for (UpdateOnly* b : enable)
                b->SetEnabled(true);
            for (UpdateOnly* b : disable)
                b->SetEnabled(false);
            SetEnabled(false);  // off and on again: still called once
            SetEnabled(true);
            world().DestroyImmediate(*remove);
        }
    };
    Journal j;
    World world;
    auto add = [&]<class T>(const char* label) -> T& {
        T& b = world.CreateObject(label).AddComponent<T>();
        b.j = &j;
        b.label = label;
        return b;
    };
    auto& before = add.operator()<UpdateOnly>("before");
    auto& switcher = add.operator()<Switcher>("switcher");
    auto& revived = add.operator()<UpdateOnly>("revived");
    auto& stopped = add.operator()<UpdateOnly>("stopped");
    auto& removed = add.operator()<UpdateOnly>("removed");
    add.operator()<UpdateOnly>("kept");
    world.Tick(kFrame);
    // Both are off when the next frame begins. Their places on either side of switcher decide
    // which of them still runs in it.
    before.SetEnabled(false);
    revived.SetEnabled(false);
    switcher.enable = {&before, &revived};
    switcher.disable = {&stopped};
    switcher.remove = &removed.gameObject();
    switcher.armed = true;
    j.clear();
    world.Tick(kFrame);
    // before was enabled after its turn had passed and waits a frame; revived was enabled ahead of
    // its turn and runs. stopped and removed were taken out before theirs, and kept shows that the
    // pass goes on past the removed entry.
    EXPECT_THAT(j, ElementsAre("switcher.Update", "revived.Update", "kept.Update"));
    j.clear();
    world.Tick(kFrame);
    // before is back at its old place, ahead of switcher: being disabled and enabled does not move
    // a behaviour to the end.
    EXPECT_THAT(j,
                ElementsAre("before.Update", "switcher.Update", "revived.Update", "kept.Update"));
}

TEST(Lifecycle, DeactivationPropagatesThroughHierarchyAndReactivationDoesNotRestart) {
    Journal j;
    World world;
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent.transform());
    parent.AddComponent<Recorder>(j, "p");
    child.AddComponent<Recorder>(j, "c");
    world.Tick(kFrame);
    j.clear();

    parent.SetActive(false);
    EXPECT_THAT(j, ElementsAre("p.OnDisable", "c.OnDisable"));
    // activeSelf is the object's own switch and is untouched by the parent's; activeInHierarchy
    // also needs active ancestors.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    j.clear();
    world.Tick(kFrame);
    EXPECT_TRUE(j.empty()) << "inactive objects do not update";

    // The child is already disabled through its parent, so switching it off logs nothing. Its own
    // switch then keeps it off when the parent returns, which is why only p.OnEnable follows.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(j, ElementsAre("p.OnEnable"));
    j.clear();
    child.SetActive(true);
    world.Tick(kFrame);
    // No Start for either: it ran in the first frame and is not repeated after reactivation.
    EXPECT_THAT(j,
                ElementsAre("c.OnEnable", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"));
}

TEST(Lifecycle, InactiveObjectAwakesAtFirstActivation) {
    Journal j;
    World world;
    GameObject& go = world.CreateObject("a");
    // Switched off before the component is added; otherwise AddComponent would call Awake and
    // OnEnable at once.
    go.SetActive(false);
    go.AddComponent<Recorder>(j, "a");
    EXPECT_TRUE(j.empty());
    go.SetActive(true);
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));
}

TEST(Lifecycle, DisabledBehaviourSkipsUpdatesButGetsAwake) {
    Journal j;
    World world;
    auto& r = world.CreateObject("a").AddComponent<Recorder>(j, "a");
    // The behaviour was enabled when added, so Awake and OnEnable have already run and this call
    // adds OnDisable. Start has not run yet and stays pending through the disabled frame.
    r.SetEnabled(false);
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    j.clear();
    r.SetEnabled(true);
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

// Frames in which nothing new can start skip the start pass; whatever becomes startable later,
// however it does, still starts in the next pass.
TEST(Lifecycle, ABehaviourThatCanStartLateStartsInTheNextPassAfterIdleFrames) {
    struct Waker : engine::Behaviour {
        GameObject* sleeper = nullptr;
        void Start() override { sleeper->SetActive(true); }
    };
    // Makes one object in the input phase of its frame, before that frame's start pass.
    struct InputSpawner : engine::WorldSystem {
        using WorldSystem::WorldSystem;
        // Null means nothing to do; setting it arms the system for one spawn.
        Journal* j = nullptr;
        void OnInput() override {
            if (j)
                world().CreateObject("spawned").AddComponent<Recorder>(*j, "spawned");
            j = nullptr;
        }
    };
    Journal j;
    World world;
    // Registered before its waker, so the waker's Start comes after its turn in that pass.
    GameObject& sleeper = world.CreateObject("sleeper");
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(j, "sleeper");
    world.CreateObject("waker").AddComponent<Waker>().sleeper = &sleeper;
    auto& late = world.CreateObject("late").AddComponent<Recorder>(j, "late");
    late.SetEnabled(false);
    world.Tick(kFrame);
    // sleeper has had Awake and OnEnable from the waker, but its turn in the start pass was over,
    // so neither Start nor Update follows in this frame. late is disabled and stays unstarted.
    EXPECT_THAT(j, ElementsAre("late.Awake", "late.OnEnable", "late.OnDisable", "sleeper.Awake",
                               "sleeper.OnEnable"));
    j.clear();
    world.Tick(kFrame);
    EXPECT_THAT(j, ElementsAre("sleeper.Start", "sleeper.Update", "sleeper.LateUpdate"));

    for (int i = 0; i < 3; ++i)
        world.Tick(kFrame);
    j.clear();
    late.SetEnabled(true);
    world.Tick(kFrame);
    EXPECT_THAT(j, testing::IsSupersetOf({"late.OnEnable", "late.Start", "late.Update"}));

    world.Use<InputSpawner>().j = &j;
    j.clear();
    world.Tick(kFrame);
    EXPECT_THAT(j, testing::Contains("spawned.OnEnable"));
    EXPECT_THAT(j, testing::Not(testing::Contains("spawned.Start"))) << "made in this frame";
    j.clear();
    world.Tick(kFrame);
    EXPECT_THAT(j, testing::Contains("spawned.Start"));
}

TEST(Lifecycle, TemplateBuildsWholeTreeBeforeAwakeParentsFirst) {
    struct Valued : engine::Behaviour {
        Journal* j;
        // Written by the builder after AddComponent returns. Awake reads it, so the logged 1 and 2
        // prove that Awake waited for the builder to finish.
        int authored = 0;
        void Awake() override {
            j->push_back(gameObject().name() + ".Awake=" + std::to_string(authored));
        }
    };
    Journal j;
    World world;
    // kid gets its component before root does, so the expected root-first order can't come from
    // the order of adding.
    engine::Template tpl{"root", [&](GameObject& root) {
                             GameObject& kid = world.CreateObject("kid", &root.transform());
                             auto& k = kid.AddComponent<Valued>();
                             k.j = &j;
                             k.authored = 2;
                             auto& r = root.AddComponent<Valued>();
                             r.j = &j;
                             r.authored = 1;
                             EXPECT_TRUE(j.empty()) << "no Awake while the template is building";
                         }};
    GameObject& made = world.Instantiate(tpl);
    EXPECT_EQ(made.name(), "root");
    EXPECT_THAT(j, ElementsAre("root.Awake=1", "kid.Awake=2"));
}

TEST(Lifecycle, DestroyAtEndOfFrameKeepsObjectAliveUntilThen) {
    struct DestroyInUpdate : engine::Behaviour {
        engine::Ref<GameObject> target;
        bool aliveAfterDestroy = false;
        void Update() override {
            if (!target)
                return;
            world().Destroy(target.Get());
            // Read right after Destroy, in the same Update: the object must still be there.
            aliveAfterDestroy = static_cast<bool>(target);
        }
    };
    Journal j;
    World world;
    GameObject& victim = world.CreateObject("v");
    world.CreateObject("vc", &victim.transform()).AddComponent<Recorder>(j, "vc");
    auto& killer = world.CreateObject("k").AddComponent<DestroyInUpdate>();
    killer.target = victim;
    engine::Ref<Recorder> child =
        victim.transform().GetChild(0)->gameObject().GetComponent<Recorder>();
    world.Tick(kFrame);
    EXPECT_TRUE(killer.aliveAfterDestroy);
    EXPECT_FALSE(killer.target);
    EXPECT_FALSE(child) << "children go with their parent";
    // The victim's child still gets its LateUpdate in the frame of the Destroy call; OnDisable and
    // OnDestroy come after it.
    EXPECT_THAT(j, ElementsAre("vc.Awake", "vc.OnEnable", "vc.Start", "vc.Update", "vc.LateUpdate",
                               "vc.OnDisable", "vc.OnDestroy"));
}

TEST(Lifecycle, DestroyImmediateRemovesAtOnceAndRefsReadNone) {
    Journal j;
    World world;
    GameObject& go = world.CreateObject("a");
    engine::Ref<Recorder> r = go.AddComponent<Recorder>(j, "a");
    engine::Ref<GameObject> ref = go;
    world.DestroyImmediate(go);
    EXPECT_FALSE(r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
    world.Tick(kFrame);  // nothing left to run, nothing dangles
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Lifecycle, DeadRefDereferenceStopsTheProgram) {
    World world;
    engine::Ref<GameObject> ref = world.CreateObject("gone");
    world.DestroyImmediate(*ref);
    // The death test runs the statement in a separate process and matches its error output to the
    // pattern; where such tests are unsupported, the macro checks nothing.
    EXPECT_DEATH_IF_SUPPORTED((void)ref->name(), "Ref<.*> whose object is gone");
}

TEST(Lifecycle, FindFirstObjectOfTypeSkipsInactiveUnlessAsked) {
    Journal j;
    World world;
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    auto& inactive = hidden.AddComponent<Recorder>(j, "h");
    EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(true), &inactive);
    GameObject& shown = world.CreateObject("shown");
    GameObject& deep = world.CreateObject("deep", &shown.transform());
    auto& active = deep.AddComponent<Recorder>(j, "d");
    // hidden comes first in creation order but is passed over, and the search reaches a component
    // on a child object.
    EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(), &active);
}

TEST(Lifecycle, WorldShutdownDisablesAndDestroysEverything) {
    Journal j;
    {
        World world;
        world.CreateObject("a").AddComponent<Recorder>(j, "a");
        j.clear();
    }
    EXPECT_THAT(j, ElementsAre("a.OnDisable", "a.OnDestroy"));
}
