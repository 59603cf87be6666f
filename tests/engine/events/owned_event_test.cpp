/*
 * Checks an event that outsiders can subscribe to but that the class named in its template
 * argument alone can raise or clear. The access rule is tested at compile time through concepts,
 * and delivery, removal and clearing at run time through Owner's own methods.
 */
#include "engine/events/owned_event.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Access is checked as part of the requirement, so a call that is not accessible makes the concept
// false instead of stopping the build.
template <class E>
concept RaisableByAnyone = requires(E& e) {
    e.Raise(1);
};
template <class E>
concept ClearableByAnyone = requires(E& e) {
    e.Clear();
};

class Owner {
  public:
    engine::OwnedEvent<Owner, int> changed;
    void Set(int value) { changed.Raise(value); }
    void Forget() { changed.Clear(); }
};

// Strangers may listen but not speak for the owner.
static_assert(!RaisableByAnyone<engine::OwnedEvent<Owner, int>>);
static_assert(!ClearableByAnyone<engine::OwnedEvent<Owner, int>>);
// The plain event is the control: it shows that the concept can be satisfied at all.
static_assert(RaisableByAnyone<engine::Event<int>>);

struct Listener {
    std::vector<int> seen;
    void Heard(int v) { seen.push_back(v * 10); }
};

}  // namespace

TEST(OwnedEvent, TheOwnerRaisesToHandlersInSubscriptionOrderAndRemovalStillWorks) {
    Owner owner;
    Listener listener;
    std::vector<int> order;
    engine::ScopedConnection first = owner.changed.Subscribe([&](int v) { order.push_back(v); });
    owner.changed.Add<&Listener::Heard>(&listener);
    owner.changed.Subscribe([&](int v) { order.push_back(-v); });
    owner.Set(2);
    EXPECT_EQ(order, (std::vector<int>{2, -2}));
    EXPECT_EQ(listener.seen, (std::vector<int>{20}));

    owner.changed.Remove<&Listener::Heard>(&listener);
    // Only the negating lambda is left, so Set(3) adds just -3.
    first.Disconnect();
    owner.Set(3);
    EXPECT_EQ(order, (std::vector<int>{2, -2, -3}));
    EXPECT_EQ(listener.seen, (std::vector<int>{20}));
    EXPECT_EQ(owner.changed.Count(), 1u);

    owner.Forget();
    EXPECT_TRUE(owner.changed.Empty());
}
