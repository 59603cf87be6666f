/*
 * Pins down the basic contract of an event: the order handlers run in, which entry a removal
 * takes, and what happens when handlers change or destroy the event while it is being raised.
 * Handlers append to a log, and the log's contents and order are the evidence. Removal is tried
 * both by method and object and through the connection that Subscribe returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/events/event.hpp"

using engine::Event;
using ::testing::ElementsAre;

namespace {

// Listeners share one log through a pointer, so the order between them is visible; the log must
// outlive them.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
};

}  // namespace

TEST(Event, HandlersRunInSubscriptionOrderAndTwiceMeansTwice) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add<&Listener::OnValue>(&a);
    e.Add<&Listener::OnValue>(&b);
    e.Add<&Listener::OnValue>(&a);
    e.Raise(1);
    EXPECT_THAT(log, ElementsAre("a:1", "b:1", "a:1"));
}

TEST(Event, RemovalByIdentityTakesTheLastMatchAndAbsentIsHarmless) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    Event<int> e;
    e.Add<&Listener::OnValue>(&a);
    e.Add<&Listener::OnValue>(&b);
    e.Add<&Listener::OnValue>(&a);
    // Of a, b, a the last a goes, leaving a before b. Taking the first one would log b:2 before
    // a:2.
    e.Remove<&Listener::OnValue>(&a);
    e.Remove<&Listener::OnValue>(&c);
    e.Raise(2);
    EXPECT_THAT(log, ElementsAre("a:2", "b:2"));
    Event<int> empty;
    empty.Raise(3);  // no handler: nothing happens
    empty.Remove<&Listener::OnValue>(&a);
    EXPECT_EQ(empty.Count(), 0u);
}

TEST(Event, RaiseWalksTheListAsItWasWhenItBegan) {
    std::vector<std::string> log;
    Event<> e;
    // Declared ahead of the first lambda, which captures it by reference, and assigned before the
    // raise that uses it.
    engine::Connection second;
    e.Subscribe([&] {
        log.push_back("first");
        e.Subscribe([&] { log.push_back("added"); });
        // Disconnecting takes effect from the next raise: "second" still runs in this one and is
        // gone in the following one.
        second.Disconnect();
    });
    second = e.Subscribe([&] { log.push_back("second"); });
    e.Raise();
    EXPECT_THAT(log, ElementsAre("first", "second"));
    log.clear();
    e.Raise();
    // The first handler adds another "added" each raise; the one from the first raise runs now.
    EXPECT_THAT(log, ElementsAre("first", "added"));
}

TEST(Event, TokensRemoveExactlyTheirSubscriptionEvenForOwningCaptures) {
    std::vector<std::string> log;
    Event<const std::string&> e;
    std::string big(200, 'x');
    auto t1 = e.Subscribe([&log, big](const std::string& s) { log.push_back("1" + s); });
    e.Subscribe([&log](const std::string& s) { log.push_back("2" + s); });
    // Both connections name one subscription, so the second Disconnect must do nothing and leave
    // the other handler alone.
    engine::Connection copy = t1;
    t1.Disconnect();
    copy.Disconnect();
    e.Raise("!");
    EXPECT_THAT(log, ElementsAre("2!"));
}

TEST(Event, AHandlerMayDestroyTheEventBeingRaised) {
    std::vector<std::string> log;
    auto owner = std::make_unique<Event<>>();
    owner->Subscribe([&] {
        log.push_back("first");
        owner.reset();  // e.g. a button removed by its own click
    });
    owner->Subscribe([&] { log.push_back("never"); });
    owner->Raise();
    EXPECT_THAT(log, ElementsAre("first"));
}
