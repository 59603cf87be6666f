#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/connection_list.hpp"
#include "engine/events/event.hpp"

using engine::Connection;
using engine::ConnectionList;
using engine::Event;
using engine::ScopedConnection;
using ::testing::ElementsAre;
using Log = std::vector<std::string>;

namespace {

struct Named {
    Log* log;
    std::string name;
    void Hit() { log->push_back(name); }
};

Log* g_freeLog = nullptr;
void FreeHit() {
    g_freeLog->push_back("free");
}

}  // namespace

TEST(Connection, RemovesExactlyItsOwnEntryEvenAmongEqualHandlers) {
    Log log;
    g_freeLog = &log;
    Named a{&log, "a"}, b{&log, "b"};
    std::string big(100, 'x');
    Event<> e;
    Connection firstA = e.Add<&Named::Hit>(&a);
    e.Add<&Named::Hit>(&b);
    Connection free = e.Add<&FreeHit>();
    e.Add<&Named::Hit>(&a);
    Connection owning = e.Subscribe([&log, big] { log.push_back("owning"); });
    e.Subscribe([&log] { log.push_back("small"); });

    // Removal by identity would take the later "a"; the connection takes its own, the first.
    firstA.Disconnect();
    free.Disconnect();
    owning.Disconnect();
    e.Raise();
    EXPECT_THAT(log, ElementsAre("b", "a", "small"));

    // A copy names the same, already removed entry: it takes nothing else.
    Connection copy = firstA;
    firstA.Disconnect();
    copy.Disconnect();
    Connection().Disconnect();
    log.clear();
    e.Raise();
    EXPECT_THAT(log, ElementsAre("b", "a", "small"));
}

TEST(ScopedConnection, RemovesOnScopeExitAndOwnershipMovesWithIt) {
    Log log;
    Named a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    Event<> e;
    {
        ScopedConnection scoped = e.Add<&Named::Hit>(&a);
        e.Raise();
    }
    e.Raise();
    EXPECT_THAT(log, ElementsAre("a"));

    ScopedConnection outer;
    {
        ScopedConnection inner = e.Add<&Named::Hit>(&b);
        outer = std::move(inner);
    }  // the moved-from one leaves the subscription alone
    ScopedConnection moved(std::move(outer));
    outer = ScopedConnection();
    log.clear();
    e.Raise();
    EXPECT_THAT(log, ElementsAre("b"));

    // Assigning over a live connection releases the one it held.
    moved = e.Add<&Named::Hit>(&c);
    log.clear();
    e.Raise();
    EXPECT_THAT(log, ElementsAre("c"));
}

TEST(ScopedConnection, OutlivingItsEventIsHarmlessAndNeverReachesALaterOne) {
    // The event goes first, either from outside or from inside its own raise.
    for (bool fromOwnHandler : {false, true}) {
        SCOPED_TRACE(fromOwnHandler ? "destroyed by its handler" : "destroyed from outside");
        int later = 0;
        auto e = std::make_unique<Event<>>();
        ScopedConnection scoped = e->Subscribe([&] {
            if (fromOwnHandler)
                e.reset();
        });
        Connection plain = e->Subscribe([] {});
        ConnectionList list;
        list.Add(e->Subscribe([] {}));
        if (fromOwnHandler)
            e->Raise();
        else
            e.reset();
        ASSERT_EQ(e, nullptr);

        // A new event, likely in the same memory, numbers its entries the same way.
        auto again = std::make_unique<Event<>>();
        again->Subscribe([&] { ++later; });
        again->Subscribe([&] { ++later; });
        again->Subscribe([&] { ++later; });
        scoped.Disconnect();
        plain.Disconnect();
        list.Clear();
        again->Raise();
        EXPECT_EQ(later, 3);
    }
}

TEST(ConnectionList, ClearReleasesEveryLinkItHoldsOnAnyEventAndNoOther) {
    Log log;
    Named a{&log, "a"}, b{&log, "b"}, keep{&log, "keep"};
    Event<> first, second;
    ConnectionList list;
    list.Add(first.Add<&Named::Hit>(&a));
    first.Add<&Named::Hit>(&keep);
    list.Add(second.Add<&Named::Hit>(&b));
    list.Add(second.Add<&Named::Hit>(&a));
    list.Clear();
    first.Raise();
    second.Raise();
    EXPECT_THAT(log, ElementsAre("keep"));

    // Usable again after a clear; its destruction releases what it holds.
    {
        ConnectionList level;
        level.Add(second.Add<&Named::Hit>(&b));
        log.clear();
        second.Raise();
        EXPECT_THAT(log, ElementsAre("b"));
    }
    EXPECT_EQ(second.Count(), 0u);
}

TEST(ConnectionList, ClearedFromAHandlerItsRestStillRunsThisRaiseOnly) {
    Log log;
    Named a{&log, "a"}, b{&log, "b"};
    Event<> e;
    ConnectionList list;
    list.Add(e.Subscribe([&] {
        log.push_back("clear");
        list.Clear();
    }));
    list.Add(e.Add<&Named::Hit>(&a));
    e.Add<&Named::Hit>(&b);
    list.Add(e.Add<&Named::Hit>(&a));
    e.Raise();
    EXPECT_THAT(log, ElementsAre("clear", "a", "b", "a"));
    log.clear();
    e.Raise();
    EXPECT_THAT(log, ElementsAre("b"));
}

TEST(ScopedConnection, AHandlerMayOwnAConnectionToItsOwnEvent) {
    // Removing the owner frees its capture, whose connection then removes an entry again: its
    // own (a one-shot keeping itself) or a sibling's (a helper that goes with it).
    for (bool ownsItself : {true, false}) {
        SCOPED_TRACE(ownsItself ? "owns its own entry" : "owns a sibling's entry");
        Log log;
        std::string pad(64, 'x');  // large captures live on the heap and die with the entry
        Event<> e;
        auto held = std::make_shared<ScopedConnection>();
        e.Subscribe([&log, pad] { log.push_back("a"); });
        Connection owner = e.Subscribe([&log, held] { log.push_back("owner"); });
        e.Subscribe([&log, pad] { log.push_back("b"); });
        Connection sibling = e.Subscribe([&log, pad] { log.push_back("sibling"); });
        e.Subscribe([&log, pad] { log.push_back("c"); });
        *held = ownsItself ? owner : sibling;
        held.reset();
        owner.Disconnect();
        e.Raise();
        if (ownsItself)
            EXPECT_THAT(log, ElementsAre("a", "b", "sibling", "c"));
        else
            EXPECT_THAT(log, ElementsAre("a", "b", "c"));
        EXPECT_EQ(e.Count(), log.size());
    }
}
