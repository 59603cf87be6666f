#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "support/recorder.hpp"

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::SphereCollider;
using engine::Vec3;
using test::Journal;
using test::kFrame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Writes "<own object> touched <other object>" for every contact it is told about.
struct Toucher : engine::Behaviour {
    explicit Toucher(Journal& journal) : journal_(journal) {}
    std::function<void(Collider& other)> react;
    void OnTriggerEnter(Collider& other) override {
        journal_.push_back(gameObject().name() + " touched " + other.gameObject().name());
        if (react)
            react(other);
    }

  private:
    Journal& journal_;
};

class Triggers : public ::testing::Test {
  protected:
    // A unit box at x with a Toucher after the collider.
    GameObject& Box(const char* name, float x, bool trigger) {
        GameObject& go = world.CreateObject(name);
        go.transform().SetPosition({x, 0, 0});
        go.AddComponent<BoxCollider>().isTrigger = trigger;
        go.AddComponent<Toucher>(journal);
        return go;
    }
    static void MoveTo(GameObject& go, float x) { go.transform().SetPosition({x, 0, 0}); }
    // The journal of one frame.
    Journal Step() {
        journal.clear();
        world.Tick(kFrame);
        return journal;
    }

    engine::World world;
    Journal journal;
};

}  // namespace

TEST_F(Triggers, EnterOncePerContactAndAgainOnlyAfterAStepApart) {
    Box("gate", 0, true);
    GameObject& walker = Box("walker", 5, false);
    EXPECT_THAT(Step(), IsEmpty());

    MoveTo(walker, 0.8f);
    EXPECT_THAT(Step(), ElementsAre("gate touched walker", "walker touched gate"));
    MoveTo(walker, 0.2f);
    EXPECT_THAT(Step(), IsEmpty());

    // Out and back between two steps: the steps never saw it apart, so no new contact.
    MoveTo(walker, 5);
    MoveTo(walker, 0.5f);
    EXPECT_THAT(Step(), IsEmpty());

    MoveTo(walker, 5);
    EXPECT_THAT(Step(), IsEmpty());
    MoveTo(walker, 1.0f);  // touching faces count as contact
    EXPECT_THAT(Step(), ElementsAre("gate touched walker", "walker touched gate"));
}

// A collider that stood still keeps its shape from the step before; whatever it is placed from
// must still count the moment it changes: its parent's pose or parent, or its own values.
TEST_F(Triggers, ACollidersShapeFollowsEveryChangeAfterStandingStill) {
    Box("gate", 0, true);
    GameObject& holder = world.CreateObject("holder");
    holder.transform().SetPosition({10, 0, 0});
    GameObject& rider = Box("rider", 0, false);
    rider.transform().SetParent(&holder.transform(), false);
    GameObject& grower = Box("grower", 4, false);
    auto& growerBox = *grower.GetComponent<BoxCollider>();
    GameObject& other = world.CreateObject("other holder");
    other.transform().SetPosition({-20, 0, 0});
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(Step(), IsEmpty());  // all of them standing still, apart

    holder.transform().SetPosition({0.5f, 0, 0});  // only the parent moves
    EXPECT_THAT(Step(), ElementsAre("gate touched rider", "rider touched gate"));

    growerBox.size = {8, 1, 1};  // reaches the gate from where it stands
    EXPECT_THAT(Step(), ElementsAre("gate touched grower", "grower touched gate"));

    // Moved out under another parent, keeping its local pose: far away, then back again.
    rider.transform().SetParent(&other.transform(), false);
    EXPECT_THAT(Step(), IsEmpty());
    other.transform().SetPosition({0, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("gate touched rider", "rider touched gate"));
}

TEST_F(Triggers, EveryBehaviourOfBothObjectsGetsTheOtherCollider) {
    GameObject& gate = Box("gate", 0, true);
    GameObject& walker = Box("walker", 0.5f, false);
    Toucher& sleeping = gate.AddComponent<Toucher>(journal);
    sleeping.SetEnabled(false);  // disabled behaviours hear contacts too
    std::vector<Collider*> seenByGate, seenByWalker;
    gate.GetComponent<Toucher>()->react = [&](Collider& c) { seenByGate.push_back(&c); };
    sleeping.react = [&](Collider& c) { seenByGate.push_back(&c); };
    walker.GetComponent<Toucher>()->react = [&](Collider& c) { seenByWalker.push_back(&c); };

    EXPECT_THAT(Step(),
                ElementsAre("gate touched walker", "gate touched walker", "walker touched gate"));
    Collider* walkerBox = walker.GetComponent<BoxCollider>();
    Collider* gateBox = gate.GetComponent<BoxCollider>();
    EXPECT_THAT(seenByGate, ElementsAre(walkerBox, walkerBox));
    EXPECT_THAT(seenByWalker, ElementsAre(gateBox));
}

TEST_F(Triggers, OnlyPairsWithATriggerOnTwoObjectsMakeContact) {
    Box("plainA", 0, false);
    Box("plainB", 0.5f, false);
    // A trigger sphere on the same object as its body box: the object never touches itself.
    GameObject& enemy = Box("enemy", 10, false);
    enemy.AddComponent<SphereCollider>().isTrigger = true;
    EXPECT_THAT(Step(), IsEmpty());

    Box("ball", 10.5f, false);
    Box("zone", 0.25f, true);
    EXPECT_THAT(Step(), UnorderedElementsAre("enemy touched ball", "ball touched enemy",
                                             "zone touched plainA", "plainA touched zone",
                                             "zone touched plainB", "plainB touched zone"));
}

// Steps where nothing moved reuse what the last step found; a flag or a newcomer still counts.
TEST_F(Triggers, StandingCollidersKeepTheirContactsAndFollowTheirTriggerFlag) {
    GameObject& a = Box("a", 0, false);
    Box("b", 0.5f, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(Step(), IsEmpty());
    a.GetComponent<BoxCollider>()->isTrigger = true;  // standing still all along
    EXPECT_THAT(Step(), ElementsAre("a touched b", "b touched a"));
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(Step(), IsEmpty());
    Box("c", 0.75f, false);  // a newcomer: the standing pair stays, only the new one enters
    EXPECT_THAT(Step(), ElementsAre("a touched c", "c touched a"));

    a.GetComponent<BoxCollider>()->isTrigger = false;
    EXPECT_THAT(Step(), IsEmpty());
    a.GetComponent<BoxCollider>()->isTrigger = true;  // the pairs ended meanwhile: they enter again
    EXPECT_THAT(Step(),
                UnorderedElementsAre("a touched b", "b touched a", "a touched c", "c touched a"));
}

TEST_F(Triggers, ASideThatLeavesEndsThePairAndTakesPartInNothing) {
    struct Way {
        const char* what;
        std::function<void(GameObject& walker, bool on)> set;
    };
    const Way ways[] = {
        {"collider disabled",
         [](GameObject& w, bool on) { w.GetComponent<BoxCollider>()->SetEnabled(on); }},
        {"object inactive", [](GameObject& w, bool on) { w.SetActive(on); }},
        {"parent inactive",
         [](GameObject& w, bool on) { w.transform().parent()->gameObject().SetActive(on); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        engine::World fresh;
        journal.clear();
        GameObject& gate = fresh.CreateObject("gate");
        gate.AddComponent<BoxCollider>().isTrigger = true;
        gate.AddComponent<Toucher>(journal);
        GameObject& holder = fresh.CreateObject("holder");
        GameObject& walker = fresh.CreateObject("walker", &holder.transform());
        walker.transform().SetPosition({5, 0, 0});
        walker.AddComponent<BoxCollider>();

        way.set(walker, false);
        walker.transform().SetPosition({0.5f, 0, 0});
        fresh.Tick(kFrame);
        EXPECT_THAT(journal, IsEmpty());

        way.set(walker, true);
        fresh.Tick(kFrame);
        EXPECT_THAT(journal, ElementsAre("gate touched walker"));

        // Off and on again between two steps, still overlapping: the old pair is over.
        way.set(walker, false);
        way.set(walker, true);
        fresh.Tick(kFrame);
        EXPECT_THAT(journal, ElementsAre("gate touched walker", "gate touched walker"));
    }
}

TEST_F(Triggers, HandlersMayRemoveOrDeactivateEitherSide) {
    GameObject& bomb = Box("bomb", 0, true);
    GameObject& victim = Box("victim", 0.5f, false);
    Box("bystander", -0.5f, false);
    GameObject& late = Box("late", 0.9f, false);
    victim.AddComponent<Toucher>(journal);  // would hear the bomb twice if still there
    engine::World& w = world;
    bomb.GetComponent<Toucher>()->react = [&w](Collider& other) {
        std::string name = other.gameObject().name();
        if (name == "victim")
            w.DestroyImmediate(other.gameObject());
        if (name == "late")
            other.gameObject().SetActive(false);
        if (name == "bystander")
            w.Destroy(other.gameObject());  // deferred: still alive and told this frame
    };

    // The bomb, a trigger, hears first; a removed or deactivated side is told nothing more.
    EXPECT_THAT(Step(), UnorderedElementsAre("bomb touched victim", "bomb touched late",
                                             "bomb touched bystander", "bystander touched bomb"));

    // The deactivated one comes back still overlapping: a new contact.
    bomb.GetComponent<Toucher>()->react = nullptr;
    late.SetActive(true);
    EXPECT_THAT(Step(), UnorderedElementsAre("bomb touched late", "late touched bomb"));
}

TEST_F(Triggers, AHandlerRemovingItsOwnObjectStopsThatPair) {
    GameObject& fuse = Box("fuse", 0, true);
    fuse.AddComponent<Toucher>(journal);  // after the one that removes the object
    Box("spark", 0.5f, false);
    engine::World& w = world;
    fuse.GetComponent<Toucher>()->react = [&w, &fuse](Collider&) { w.DestroyImmediate(fuse); };

    // Nothing is told after the fuse is gone: not its second behaviour, not the spark.
    EXPECT_THAT(Step(), ElementsAre("fuse touched spark"));
    EXPECT_THAT(Step(), IsEmpty());
}
