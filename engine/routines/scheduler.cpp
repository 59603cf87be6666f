/*
 * Keeps each started routine in a slot and resumes it when its wait is over. An awaiter records
 * the wait in the slot while the routine suspends; a frame phase then collects the due slots,
 * sorts them and resumes them one by one. Handles pair a slot with a generation, so a handle to an
 * ended routine goes stale when its slot is freed. Resuming or destroying a routine can re-enter
 * the scheduler and grow the slot vector, so slot references must not be kept across either.
 */
#include "engine/routines/scheduler.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {
// Frame times accumulate in double; this keeps a 0.5 s wait from slipping a frame on rounding.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// Runs inside the coroutine's own catch handler, so the bare throw rethrows the active exception
// to sort it by type. Returning normally takes the coroutine to its final suspend, where Resume
// finds it done and frees its slot.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner, bool detached) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[slot];
    std::uint32_t generation = s.generation;
    // Clears the previous routine's wait state but carries the generation over, so old handles to
    // this slot stay stale.
    s = Slot{};
    s.generation = generation;
    s.handle = h;
    s.inUse = true;
    s.detached = detached;
    s.owner = owner;
    h.promise().scheduler = this;
    h.promise().slot = slot;
    ++live_;
    // Built before resuming: if the routine ends during its first run, Free moves the slot to the
    // next generation and this handle correctly reads as finished.
    RoutineHandle handle{slot, generation};
    Resume(slot);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    Routine::Handle h = slots_[slot].handle;
    slots_[slot].running = true;
    slots_[slot].kind = WaitKind::Running;
    h.resume();
    // The routine may have started others meanwhile: look the slot up again.
    Slot& s = slots_[slot];
    s.running = false;
    if (h.done() || s.stopRequested)
        Free(slot);
}

// Everything needed later is copied out and the slot is given up before any destructor runs. Code
// re-entering from those destructors sees this routine as ended, and may already reuse the slot.
void RoutineScheduler::Free(std::uint32_t slot) {
    Slot& s = slots_[slot];
    Routine::Handle h = s.handle;
    RoutineHandle child =
        s.kind == WaitKind::Routine && s.awaitsChild ? s.awaited : RoutineHandle{};
    s.handle = {};
    s.inUse = false;
    s.stopRequested = false;
    // Generation 0 marks the empty handle, so a wrapped counter skips to 1.
    if (++s.generation == 0)
        s.generation = 1;
    free_.push_back(slot);
    --live_;
    // The child goes first, as in unwinding: its destructors may still use the parent's locals.
    Stop(child);
    // Destroying the frame runs the routine's destructors, which may start or stop routines.
    h.destroy();
}

// A routine told to stop reads as ended at once, even while its frame is still executing.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.IsNone() || handle.slot >= slots_.size())
        return false;
    const Slot& s = slots_[handle.slot];
    return s.inUse && s.generation == handle.generation && !s.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle))
        return;
    Slot& s = slots_[handle.slot];
    // A frame that is executing cannot be destroyed, so it is only marked; Resume frees it once
    // control comes back.
    if (s.running) {
        s.stopRequested = true;  // freed as soon as it suspends
    } else {
        Free(handle.slot);
    }
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
    // Without this, an empty owner would match every attached routine that was started without
    // one.
    if (owner.IsNone())
        return;
    // Indexes and rereads the size each time, since a stopped routine's destructors may start
    // others and grow the vector.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.inUse && !s.detached && s.owner == owner)
            Stop({i, s.generation});
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.inUse)
            Stop({i, s.generation});
    }
}

// Skips detached routines and those already told to stop, though RunningCount still includes both
// until they are freed.
std::size_t RoutineScheduler::OwnedCount(ObjectId owner) const {
    std::size_t n = 0;
    for (const Slot& s : slots_)
        if (s.inUse && !s.stopRequested && !s.detached && s.owner == owner)
            ++n;
    return n;
}

void RoutineScheduler::SetWait(std::uint32_t slot, WaitKind kind, double seconds) {
    Slot& s = slots_[slot];
    s.kind = kind;
    s.suspendedFrame = time_.frameCount();
    // Increases with every wait, which lets Collect order waits that otherwise tie.
    s.sequence = ++sequence_;
    if (kind == WaitKind::GameTime)
        s.due = time_.TimeExact() + seconds;
    if (kind == WaitKind::RealTime)
        s.due = time_.RealtimeExact() + seconds;
}

void RoutineScheduler::SetConditionWait(std::uint32_t slot, bool (*check)(const void*),
                                        const void* context) {
    SetWait(slot, WaitKind::Condition);
    slots_[slot].check = check;
    slots_[slot].context = context;
}

void RoutineScheduler::SetRoutineWait(std::uint32_t slot, RoutineHandle awaited, bool isChild) {
    SetWait(slot, WaitKind::Routine);
    slots_[slot].awaited = awaited;
    slots_[slot].awaitsChild = isChild;
}

bool RoutineScheduler::IsDue(const Slot& s) const {
    switch (s.kind) {
        case WaitKind::NextFrame:
            // Strictly later: a wait begun in frame 10 is first due in frame 11, even if this
            // phase runs again in frame 10.
            return time_.frameCount() > s.suspendedFrame;
        case WaitKind::GameTime:
            // A wait due at 1.5 passes at 1.49999995, because adding the epsilon gives 1.50000005.
            return time_.TimeExact() + kTimeEpsilon >= s.due;
        case WaitKind::RealTime:
            return time_.RealtimeExact() + kTimeEpsilon >= s.due;
        case WaitKind::Condition:
            return s.check(s.context);
        case WaitKind::Routine:
            // Due states are settled before anything is resumed, so a waiter whose routine ends
            // during this phase goes on in the next ResumeDue.
            return !IsRunning(s.awaited);
        case WaitKind::EndOfFrame:
        case WaitKind::Running:
            return false;
    }
    return false;
}

void RoutineScheduler::Collect(bool endOfFrame) {
    due_.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.inUse || s.running || s.stopRequested)
            continue;
        bool due = endOfFrame ? s.kind == WaitKind::EndOfFrame : IsDue(s);
        if (!due)
            continue;
        bool timed = s.kind == WaitKind::GameTime || s.kind == WaitKind::RealTime;
        // Minus infinity puts untimed waits ahead of timed ones within each group. A next-frame
        // wait with sequence 7 comes first, then a timer due at 1.5, then one due at 2.0, whatever
        // their sequences.
        due_.push_back({i, s.generation, s.detached,
                        timed ? s.due : -std::numeric_limits<double>::infinity(), s.sequence});
    }
    // Owned routines before detached tasks; timed waits in the order they expire; the rest in
    // the order they began to wait.
    std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
        if (a.detached != b.detached)
            return !a.detached;
        if (a.key != b.key)
            return a.key < b.key;
        return a.sequence < b.sequence;
    });
}

void RoutineScheduler::ResumeCollected() {
    // Index loop: routines resumed here may start others, which never touch due_.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        Due d = due_[i];
        const Slot& s = slots_[d.slot];
        // A routine resumed earlier in this loop may have stopped this one or let its slot be
        // reused; the generation tells the new occupant apart.
        if (!s.inUse || s.generation != d.generation || s.stopRequested || s.running)
            continue;
        // Detached routines started without an owner skip this check and run on.
        if (s.detached && !s.owner.IsNone() && ObjectDB::Resolve(s.owner) == nullptr) {
            Free(d.slot);  // its owner is gone: end without resuming
            continue;
        }
        Resume(d.slot);
    }
}

void RoutineScheduler::ResumeDue() {
    Collect(false);
    ResumeCollected();
}

void RoutineScheduler::ResumeEndOfFrame() {
    Collect(true);
    ResumeCollected();
}

}  // namespace engine
