#pragma once
// What a routine can wait for. Every wait is an object that may be made once and awaited any
// number of times ("co_await _wait;"), so routines that loop allocate nothing.
#include <utility>

#include "engine/routines/routine.hpp"
#include "engine/routines/scheduler.hpp"

namespace engine {

namespace detail {
inline RoutineScheduler& SchedulerOf(Routine::Handle h) {
    return *h.promise().scheduler;
}
}  // namespace detail

// Game seconds: scaled by the time scale.
class WaitForSeconds {
  public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SchedulerOf(h).SetWait(h.promise().slot, WaitKind::GameTime, seconds_);
    }
    void await_resume() const noexcept {}

  private:
    float seconds_;
};

// Real seconds: not affected by the time scale.
class WaitForSecondsRealtime {
  public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SchedulerOf(h).SetWait(h.promise().slot, WaitKind::RealTime, seconds_);
    }
    void await_resume() const noexcept {}

  private:
    float seconds_;
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SchedulerOf(h).SetWait(h.promise().slot, WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

// Resumes after this frame's render list has been built.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SchedulerOf(h).SetWait(h.promise().slot, WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase where the predicate holds; does not wait if it already does.
template <class Predicate>
class WaitUntil {
  public:
    explicit WaitUntil(Predicate predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() { return predicate_(); }
    void await_suspend(Routine::Handle h) {
        detail::SchedulerOf(h).SetConditionWait(
            h.promise().slot,
            [](const void* self) { return static_cast<const WaitUntil*>(self)->predicate_(); },
            this);
    }
    void await_resume() const noexcept {}

  private:
    mutable Predicate predicate_;
};

// Waits until another started routine has finished or been stopped. That routine is not a child:
// stopping the waiter leaves it running.
class WaitForRoutine {
  public:
    explicit WaitForRoutine(RoutineHandle routine) : routine_(routine) {}
    bool await_ready() const noexcept { return routine_.IsNone(); }
    bool await_suspend(Routine::Handle h) const {
        auto& s = detail::SchedulerOf(h);
        if (!s.IsRunning(routine_))
            return false;
        s.SetRoutineWait(h.promise().slot, routine_, false);
        return true;
    }
    void await_resume() const noexcept {}

  private:
    RoutineHandle routine_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Routine::Handle h) {
        auto& s = detail::SchedulerOf(h);
        std::uint32_t slot = h.promise().slot;
        RoutineHandle started = s.Start(std::move(child), s.OwnerOf(slot), s.IsDetached(slot));
        if (s.IsRunning(started)) {
            s.SetRoutineWait(slot, started, true);
            return true;
        }
        // The child is done; carry on at once unless the child stopped us meanwhile.
        return s.StopRequested(slot);
    }
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

}  // namespace engine
