#pragma once
// Multicast event. Handlers run in subscription order; subscribing twice adds two entries;
// removal by identity removes the last matching entry. A raise sees the list as it was when the
// raise began (later additions wait, removals still run this time) and allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/events/delegate.hpp"

namespace engine {

// Handed back by Subscribe for callables; removes exactly that subscription.
struct EventToken {
    std::uint64_t value = 0;
    constexpr bool IsNone() const { return value == 0; }
};

template <class... Args>
class Event {
  public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A handler may remove the event's owner (a button destroyed from its own click): every raise
    // still running learns that the event is gone and stops without touching it again.
    ~Event() {
        for (RaiseFrame* f = raise_; f; f = f->outer)
            f->eventGone = true;
    }

    template <auto Method, class T>
    void Add(T* object) {
        Push(Handler::template Bind<Method>(object), 0);
    }
    template <auto Method, class T>
    void Remove(T* object) {
        RemoveLast([&](const Entry& e) {
            return e.handler.SameTarget(Handler::template Bind<Method>(object));
        });
    }
    template <auto Function>
    void Add() {
        Push(Handler::template Bind<Function>(), 0);
    }
    template <auto Function>
    void Remove() {
        RemoveLast([&](const Entry& e) {
            return e.handler.SameTarget(Handler::template Bind<Function>());
        });
    }

    template <class F>
    EventToken Subscribe(F&& f) {
        EventToken token{++nextToken_};
        Push(Handler::FromCallable(std::forward<F>(f)), token.value);
        return token;
    }
    void Unsubscribe(EventToken token) {
        if (token.IsNone())
            return;
        RemoveLast([&](const Entry& e) { return e.token == token.value; });
    }

    // Removes every handler whose bound object is `object` (for owners that are going away).
    void RemoveAllFor(const void* object) {
        for (auto& e : entries_)
            if (e.removedAt == 0 && e.handler.Target() == object)
                e.removedAt = ++clock_;
        CompactIfIdle();
    }

    void Clear() {
        for (auto& e : entries_)
            if (e.removedAt == 0)
                e.removedAt = ++clock_;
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
            const Entry& e = entries_[i];
            if (e.addedAt > seen)
                break;
            if (e.removedAt != 0 && e.removedAt <= seen)
                continue;
            Handler h = e.handler;
            h(args...);
            if (frame.eventGone)
                return;
        }
        raise_ = frame.outer;
        CompactIfIdle();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            if (e.removedAt == 0)
                ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

  private:
    struct Entry {
        Handler handler;
        std::uint64_t token = 0;
        std::uint64_t addedAt = 0;
        std::uint64_t removedAt = 0;  // 0 while subscribed
    };

    void Push(Handler h, std::uint64_t token) {
        entries_.push_back({std::move(h), token, ++clock_, 0});
    }

    template <class Match>
    void RemoveLast(Match match) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.removedAt == 0 && match(e)) {
                e.removedAt = ++clock_;
                break;
            }
        }
        CompactIfIdle();
    }

    void CompactIfIdle() {
        if (raise_ != nullptr)
            return;
        std::erase_if(entries_, [](const Entry& e) { return e.removedAt != 0; });
    }

    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
    std::uint64_t nextToken_ = 0;
    // The raises in progress, innermost first; they live on the raising calls' stacks.
    struct RaiseFrame {
        RaiseFrame* outer;
        bool eventGone = false;
    };
    RaiseFrame* raise_ = nullptr;
};

}  // namespace engine
