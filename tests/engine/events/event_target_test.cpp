/*
 * Covers what an event does with handlers bound to behaviour methods once the owning object is
 * destroyed. Probe methods are subscribed next to plain lambdas, objects are destroyed before or
 * during a raise, and the recorded values show which handlers ran. Removal by address is checked
 * for both dead and live behaviours.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/events/event.hpp"

using engine::Event;
using engine::GameObject;
using engine::World;
using ::testing::ElementsAre;

namespace {

// Writes into itself, so a call after it is freed is a use-after-free under the sanitizers.
struct Probe : engine::Behaviour {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
};

}  // namespace

TEST(EventTarget, HandlerOfARemovedBehaviourIsSkippedDroppedAndNotRevived) {
    World world;
    GameObject& go = world.CreateObject("probe");
    Probe& probe = go.AddComponent<Probe>();
    std::vector<int> others;
    Event<int> e;
    e.Add<&Probe::OnValue>(&probe);
    e.Subscribe([&](int v) { others.push_back(v); });
    world.DestroyImmediate(go);
    EXPECT_EQ(e.Count(), 1u) << "a handler whose object is gone no longer counts";
    e.Remove<&Probe::OnValue>(&probe);  // a late removal compares the address, never reads it
    e.Raise(1);

    // A new behaviour may take the freed slot or even the freed memory: still not subscribed.
    Probe& next = world.CreateObject("next").AddComponent<Probe>();
    // If the dead entry were matched by address or slot alone, next could take it over and record
    // 2 here.
    e.Raise(2);
    EXPECT_TRUE(next.seen.empty());
    EXPECT_THAT(others, ElementsAre(1, 2));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTarget, AHandlerMayRemoveTheObjectOfALaterHandlerInTheSameRaise) {
    World world;
    Probe& first = world.CreateObject("first").AddComponent<Probe>();
    GameObject& doomed = world.CreateObject("doomed");
    Probe& second = doomed.AddComponent<Probe>();
    // The lambda runs again in the second raise, after the object is gone. Get then yields null,
    // so the object is not destroyed twice, which a plain reference could not tell.
    engine::Ref<GameObject> doomedRef = doomed;
    Probe& third = world.CreateObject("third").AddComponent<Probe>();
    Event<int> e;
    e.Add<&Probe::OnValue>(&first);
    e.Subscribe([&](int) {
        if (GameObject* go = doomedRef.Get())
            world.DestroyImmediate(*go);
    });
    e.Add<&Probe::OnValue>(&second);
    e.Add<&Probe::OnValue>(&third);
    e.Raise(7);
    e.Raise(8);
    EXPECT_THAT(first.seen, ElementsAre(7, 8));
    EXPECT_THAT(third.seen, ElementsAre(7, 8));
}

TEST(EventTarget, RemovalByIdentityStillWorksForLiveBehaviours) {
    World world;
    Probe& probe = world.CreateObject("probe").AddComponent<Probe>();
    Event<int> e;
    e.Add<&Probe::OnValue>(&probe);
    e.Add<&Probe::OnValue>(&probe);
    // Adding the same method twice makes two entries and one removal takes one away, so the raise
    // records 3 once.
    e.Remove<&Probe::OnValue>(&probe);
    e.Raise(3);
    EXPECT_THAT(probe.seen, ElementsAre(3));
}
