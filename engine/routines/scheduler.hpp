#pragma once
// Runs routines on the main thread. Owned routines belong to a behaviour and end when it is
// stopped, deactivated or removed; detached ones only check their owner is alive when due.
#include <cstdint>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/routines/routine.hpp"

namespace engine {

class Time;

enum class WaitKind : std::uint8_t {
    Running,  // executing or about to be resumed
    NextFrame,
    GameTime,
    RealTime,
    EndOfFrame,
    Condition,
    Routine,  // another routine finishing
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; the handle reads as finished if it ended already.
    RoutineHandle Start(Routine routine, ObjectId owner, bool detached = false);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(ObjectId owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return live_; }
    std::size_t OwnedCount(ObjectId owner) const;

    // Frame phases: due timed, next-frame and condition waits (owned ones, then detached), and
    // the end-of-frame waits.
    void ResumeDue();
    void ResumeEndOfFrame();

    // Called by awaiters from inside await_suspend.
    void SetWait(std::uint32_t slot, WaitKind kind, double seconds = 0);
    void SetConditionWait(std::uint32_t slot, bool (*check)(const void*), const void* context);
    // A child wait ends the child when the waiter is stopped; a routine merely waited for runs on.
    void SetRoutineWait(std::uint32_t slot, RoutineHandle awaited, bool isChild);
    ObjectId OwnerOf(std::uint32_t slot) const { return slots_[slot].owner; }
    bool IsDetached(std::uint32_t slot) const { return slots_[slot].detached; }
    bool StopRequested(std::uint32_t slot) const { return slots_[slot].stopRequested; }

  private:
    struct Slot {
        Routine::Handle handle;
        std::uint32_t generation = 1;
        bool inUse = false;
        bool detached = false;
        bool running = false;
        bool stopRequested = false;
        ObjectId owner;
        WaitKind kind = WaitKind::Running;
        double due = 0;
        std::int64_t suspendedFrame = 0;
        std::uint64_t sequence = 0;
        bool (*check)(const void*) = nullptr;
        const void* context = nullptr;
        RoutineHandle awaited;
        bool awaitsChild = false;
    };
    struct Due {
        std::uint32_t slot;
        std::uint32_t generation;
        bool detached;
        double key;
        std::uint64_t sequence;
    };

    bool IsDue(const Slot& s) const;
    void Resume(std::uint32_t slot);
    void Free(std::uint32_t slot);
    void Collect(bool endOfFrame);
    void ResumeCollected();

    const Time& time_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Due> due_;  // reused every frame
    std::uint64_t sequence_ = 0;
    std::size_t live_ = 0;
};

}  // namespace engine
