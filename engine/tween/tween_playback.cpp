// Playing tweens: moving a tween or sequence to a new time and running its callbacks.
//
// Callbacks may create, kill or complete any tween, this one included. Records never move
// and are released only after the frame's step, so after each callback a step re-checks that
// its record is still live (same generation) and stops otherwise.
#include <algorithm>
#include <cmath>

#include "engine/tween/tween_system.hpp"

namespace engine {
namespace {

// Frame times summed in floating point land a hair short of exact durations; a tween within
// this much of its end counts as ended, so it does not spill into one more frame.
constexpr double kTimeEpsilon = 1e-6;

// An endless sequence far shorter than a frame would otherwise replay every pass it skipped.
constexpr std::int64_t kMaxPassesPerStep = 64;

// Beyond this many passes the product below could lose bits.
constexpr std::int64_t kExactPasses = std::int64_t{1} << 29;

// std::fmod(local, length) for length > 0 (a float's value), starting from the pass the tween
// was in at its last step, which a frame rarely leaves by more than one. While pass < 2^29,
// pass · length fits a double's 53 bits exactly and the difference is the exact remainder, so
// this is fmod's answer without the library call. A time before the first pass (a callback
// moved the delay) is returned as it is.
double TimeInPass(double local, double length, std::int64_t& pass) {
    if (local < length) {
        pass = 0;
        return local;
    }
    double time = local - static_cast<double>(pass) * length;
    if (time >= 0 && time < length)
        return time;
    if (time >= length && time < 2 * length) {
        ++pass;
    } else {
        const double passes = local / length;
        if (!(passes < static_cast<double>(kExactPasses)))
            return std::fmod(local, length);
        pass = static_cast<std::int64_t>(passes);
    }
    if (pass >= kExactPasses)
        return std::fmod(local, length);
    // The quotient above may be one off either way.
    time = local - static_cast<double>(pass) * length;
    if (time < 0)
        time = local - static_cast<double>(--pass) * length;
    else if (time >= length)
        time = local - static_cast<double>(++pass) * length;
    return time;
}

bool Has(const TweenRecord& r, TweenEvent event) {
    return r.callbacks & (1u << static_cast<unsigned>(event));
}

}  // namespace

inline void TweenSystem::Advance(TweenRecord& r, std::uint32_t index, double to, bool finishing) {
    Object* target = nullptr;
    if (!ResolveTarget(r, index, target))
        return;
    const std::uint32_t generation = r.generation;
    r.advancing = true;
    if (r.kind == TweenKind::Sequence)
        StepSequence(index, generation, to, finishing);
    else
        StepTweener(r, index, generation, to, finishing, target);
    r.advancing = false;
}

void TweenSystem::StepRunning(double scaled, double unscaled) {
    // Tweens started by callbacks wait in pending_ for the next frame.
    const std::size_t count = running_.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t index = running_[k];
        TweenRecord& r = pool_.record(index);
        if (r.state == TweenSlotState::Live)
            Advance(r, index, r.position + (r.unscaled ? unscaled : scaled), false);
    }
}

void TweenSystem::Advance(std::uint32_t index, double to, bool finishing) {
    Advance(pool_.record(index), index, to, finishing);
}

// `target` is the one Advance resolved; it is resolved again only after a callback has run.
inline void TweenSystem::StepTweener(TweenRecord& r, std::uint32_t index, std::uint32_t generation,
                                     double to, bool finishing, Object* target) {
    r.position = to;
    if (!finishing && to < r.delay)
        return;
    if (!r.startFired) {
        r.startFired = true;
        if (!r.captured) {
            r.captured = true;
            if (!Capture(index, generation))
                return;
        }
        Call(index, TweenEvent::Start);
        if (!IsLive(r, generation) || !Reresolve(r, index, target))
            return;
    }
    for (;;) {
        if (r.finishRequested) {
            r.finishRequested = false;
            finishing = true;
        }
        const double length = r.duration;
        const double local = r.position - r.delay;
        const bool done =
            finishing || length <= 0 || (r.loops >= 0 && local >= length * r.loops - kTimeEpsilon);
        // A loop restart keeps the time past the end of the previous pass.
        const double progress = done ? 1.0 : TimeInPass(local, length, r.pass) / length;
        if (!RenderOn(r, index, generation, progress, target))
            return;
        if (Has(r, TweenEvent::Update)) {
            Call(index, TweenEvent::Update);
            if (!IsLive(r, generation))
                return;
        }
        if (r.finishRequested && !done) {
            if (!Reresolve(r, index, target))
                return;
            continue;
        }
        if (done)
            Finish(index);
        return;
    }
}

void TweenSystem::StepSequence(std::uint32_t index, std::uint32_t generation, double to,
                               bool finishing) {
    TweenRecord& r = pool_.record(index);
    r.position = to;
    if (!finishing && to < r.delay)
        return;
    if (!r.startFired) {
        r.startFired = true;
        Call(index, TweenEvent::Start);
        if (!IsLive(index, generation))
            return;
    }
    for (;;) {
        if (r.finishRequested) {
            r.finishRequested = false;
            finishing = true;
        }
        const double length = r.duration;
        const double local = std::max(0.0, r.position - r.delay);
        bool done = true;
        std::int64_t pass = r.pass;
        double time = length;
        if (!finishing && length > 0) {
            if (r.loops >= 0 && local >= length * r.loops - kTimeEpsilon) {
                pass = r.loops - 1;
            } else {
                done = false;
                pass = static_cast<std::int64_t>(std::floor((local + kTimeEpsilon) / length));
                time = std::max(0.0, local - static_cast<double>(pass) * length);
            }
        }
        // Every pass crossed in this step plays to its end, so its callbacks all run.
        while (r.pass < pass && !r.finishRequested) {
            if (!PlayChildren(index, generation, length) || !Rewind(index, generation))
                return;
            r.pass = std::max(r.pass + 1, pass - kMaxPassesPerStep);
            r.passTime = 0;
        }
        if (r.finishRequested)
            continue;
        if (!PlayChildren(index, generation, time))
            return;
        r.passTime = time;
        if (r.finishRequested)
            continue;
        Call(index, TweenEvent::Update);
        if (!IsLive(index, generation))
            return;
        if (r.finishRequested && !done)
            continue;
        if (done)
            Finish(index);
        return;
    }
}

bool TweenSystem::PlayChildren(std::uint32_t index, std::uint32_t generation, double upTo) {
    for (std::uint32_t c = pool_.record(index).firstChild; c != kNoTween;
         c = pool_.record(c).nextSibling) {
        const TweenRecord& child = pool_.record(c);
        if (child.insertAt > upTo + kTimeEpsilon)
            break;  // children are sorted by start time
        if (child.state != TweenSlotState::Live || child.passDone || child.advancing)
            continue;
        Advance(c, std::max(0.0, upTo - child.insertAt), false);
        if (!IsLive(index, generation))
            return false;
    }
    return true;
}

bool TweenSystem::Rewind(std::uint32_t index, std::uint32_t generation) {
    // Latest first, so where several children animate one value the earliest start wins.
    for (std::uint32_t c = pool_.record(index).lastChild; c != kNoTween;
         c = pool_.record(c).prevSibling) {
        TweenRecord& child = pool_.record(c);
        if (child.state != TweenSlotState::Live)
            continue;
        if (child.kind == TweenKind::Sequence)
            Rewind(c, child.generation);
        else if (child.captured)
            Render(c, child.generation, 0);
        if (!IsLive(index, generation))
            return false;
        child.passDone = false;
        child.startFired = false;
        child.position = 0;
        child.pass = 0;
        child.passTime = 0;
    }
    return true;
}

inline bool TweenSystem::ResolveTarget(const TweenRecord& r, std::uint32_t index, Object*& target) {
    if (r.target.IsNone()) {
        target = nullptr;
        return true;
    }
    target = ObjectDB::Resolve(r.target);
    if (target)
        return true;
    MarkDead(index);  // the target is gone: end without callbacks
    return false;
}

bool TweenSystem::Capture(std::uint32_t index, std::uint32_t generation) {
    TweenRecord& r = pool_.record(index);
    Object* target = nullptr;
    if (!r.channel)
        return true;
    if (!ResolveTarget(r, index, target))
        return false;
    r.channel->capture(r.values, target, pool_.hooks(index));
    return IsLive(r, generation);
}

bool TweenSystem::Reresolve(const TweenRecord& r, std::uint32_t index, Object*& target) {
    return !r.channel || ResolveTarget(r, index, target);
}

bool TweenSystem::Render(std::uint32_t index, std::uint32_t generation, double progress) {
    TweenRecord& r = pool_.record(index);
    Object* target = nullptr;
    return Reresolve(r, index, target) && RenderOn(r, index, generation, progress, target);
}

inline bool TweenSystem::RenderOn(TweenRecord& r, std::uint32_t index, std::uint32_t generation,
                                  double progress, Object* target) {
    if (!r.channel)
        return true;
    r.channel->apply(r.values, target, pool_.hooks(index),
                     r.easing.Evaluate(static_cast<float>(progress)));
    return IsLive(r, generation);
}

void TweenSystem::Call(std::uint32_t index, TweenEvent event) {
    if (!(pool_.record(index).callbacks & (1u << static_cast<unsigned>(event))))
        return;
    const TweenHooks& hooks = pool_.hooks(index);
    const TweenCallback& slot = event == TweenEvent::Start    ? hooks.onStart
                                : event == TweenEvent::Update ? hooks.onUpdate
                                                              : hooks.onComplete;
    // A copy: the callback may replace itself on its own handle while it runs.
    TweenCallback callback = slot;
    callback();
}

void TweenSystem::Finish(std::uint32_t index) {
    TweenRecord& r = pool_.record(index);
    // Inside a sequence a tween plays again on the next pass; on its own it is over.
    if (r.parent == kNoTween || r.killOnFinish)
        MarkDead(index);
    else
        r.passDone = true;
    Call(index, TweenEvent::Complete);
}

}  // namespace engine
