#pragma once
// Multicast event. Handlers run in subscription order; subscribing twice adds two entries;
// removal by identity removes the last matching entry, a Connection exactly its own. A raise sees
// the list as it was when the raise began (later additions wait, removals still run this time)
// and allocates nothing. A handler bound to an engine object that is gone is skipped and dropped.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/connection.hpp"
#include "engine/events/delegate.hpp"

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A handler may remove the event's owner (a button destroyed from its own click): every raise
    // still running learns that the event is gone and stops without touching it again.
    // Connections still held elsewhere find the link expired and leave the event alone.
    ~Event() {
        link_.reset();
        for (RaiseFrame* f = raise_; f; f = f->outer)
            f->eventGone = true;
    }

    template <auto Method, class T>
    Connection Add(T* object) {
        return Push(Handler::template Bind<Method>(object));
    }
    template <auto Method, class T>
    void Remove(T* object) {
        RemoveLast([object](const Entry& e) { return e.handler.template Binds<Method>(object); });
    }
    template <auto Function>
    Connection Add() {
        return Push(Handler::template Bind<Function>());
    }
    template <auto Function>
    void Remove() {
        RemoveLast([](const Entry& e) { return e.handler.template Binds<Function>(nullptr); });
    }

    template <class F>
    Connection Subscribe(F&& f) {
        return Push(Handler::FromCallable(std::forward<F>(f)));
    }

    // Removes every handler whose bound object is `object` (for owners that are going away).
    void RemoveAllFor(const void* object) {
        for (auto& e : entries_)
            if (e.handler.Target() == object)
                Drop(e);
        CompactIfIdle();
    }

    void Clear() {
        for (auto& e : entries_)
            Drop(e);
        CompactIfIdle();
    }

    void Raise(Args... args) {
        if (entries_.empty())
            return;
        const std::uint64_t seen = clock_;
        RaiseFrame frame{raise_};
        raise_ = &frame;
        // Entries appended during the raise have addedAt > seen and are skipped; the vector may
        // grow, so each handler is copied out before it runs.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.addedAt > seen)
                break;
            if (e.removedAt != 0 && e.removedAt <= seen)
                continue;
            if (!e.handler.TargetAlive()) {
                Drop(e);
                continue;
            }
            Handler h = e.handler;
            h(args...);
            if (frame.eventGone)
                return;
        }
        raise_ = frame.outer;
        CompactIfIdle();
    }

    // Room for `handlers` entries, so subscribing up to that many allocates nothing.
    void Reserve(std::size_t handlers) { entries_.reserve(handlers); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            if (e.removedAt == 0 && e.handler.TargetAlive())
                ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

  private:
    struct Entry {
        Handler handler;
        std::uint64_t id = 0;  // what a Connection names; never reused within one event
        std::uint64_t addedAt = 0;
        std::uint64_t removedAt = 0;  // 0 while subscribed
    };

    Connection Push(Handler h) {
        const std::uint64_t id = ++nextId_;
        entries_.push_back({std::move(h), id, ++clock_, 0});
        if (!link_)
            link_ = std::make_shared<const EventLink>(EventLink{this, &RemoveEntry});
        return Connection(link_, id);
    }

    static void RemoveEntry(void* event, std::uint64_t id) {
        static_cast<Event*>(event)->RemoveLast([id](const Entry& e) { return e.id == id; });
    }

    // Marks the entry removed now; it leaves the vector once no raise is walking it.
    void Drop(Entry& e) {
        if (e.removedAt == 0)
            e.removedAt = ++clock_;
    }

    template <class Match>
    void RemoveLast(Match match) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.removedAt == 0 && match(e)) {
                Drop(e);
                break;
            }
        }
        CompactIfIdle();
    }

    // A handler may own something whose destructor disconnects from this event again (a capture
    // holding a ScopedConnection). Removed entries are destroyed one at a time, each after it
    // has left the list, and removals they make meanwhile are picked up by another round.
    void CompactIfIdle() {
        if (raise_ != nullptr || compacting_)
            return;
        compacting_ = true;
        while (GatherRemoved()) {
            while (!entries_.empty() && entries_.back().removedAt != 0) {
                Entry gone = std::move(entries_.back());
                entries_.pop_back();
            }
        }
        compacting_ = false;
    }

    // Moves removed entries behind the live ones, which keep their order; false if there is none.
    bool GatherRemoved() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removedAt != 0)
                continue;
            if (i != kept)
                std::swap(entries_[kept], entries_[i]);
            ++kept;
        }
        return kept != entries_.size();
    }

    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
    std::uint64_t nextId_ = 0;
    // The raises in progress, innermost first; they live on the raising calls' stacks.
    struct RaiseFrame {
        RaiseFrame* outer;
        bool eventGone = false;
    };
    RaiseFrame* raise_ = nullptr;
    bool compacting_ = false;
    // Made at the first subscription; Connections hold it weakly.
    std::shared_ptr<const EventLink> link_;
};

}  // namespace engine
