// Building sequences: where each added tween or callback starts, and how long a pass lasts.
#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/tween/tween_system.hpp"

namespace engine {
namespace {

// Where a tween ends within its parent: its delay, then every pass.
double Span(const TweenRecord& r) {
    return r.delay + static_cast<double>(r.duration) * std::max(r.loops, 1);
}

bool CanTakeTweens(const TweenRecord& sequence) {
    if (sequence.merged || sequence.parent != kNoTween) {
        Log::Warning(
            "tween: a sequence takes tweens only before it starts playing or is nested; ignored");
        return false;
    }
    return true;
}

}  // namespace

void TweenSystem::Insert(const TweenHandle& sequence, double at, const TweenHandle& child,
                         bool join) {
    TweenRecord* seq = Find(sequence);
    if (!seq || !CanTakeTweens(*seq))
        return;
    TweenRecord* c = Find(child);
    if (!c || c == seq || c->merged || c->parent != kNoTween) {
        Log::Warning(
            "tween: only an active tween that has not started playing and is in no sequence "
            "can be added to a sequence; ignored");
        return;
    }
    if (c->loops < 0) {
        Log::Warning("tween: an endless tween plays once inside a sequence");
        c->loops = 1;
    }
    if (join)
        at = seq->joinAt;
    else if (at < 0)
        at = seq->duration;
    Link(sequence.index_, child.index_, at);
    seq->joinAt = at;
    seq->duration = std::max(seq->duration, static_cast<float>(at + Span(*c)));
}

void TweenSystem::AddCallback(const TweenHandle& sequence, double at, TweenCallback callback) {
    TweenRecord* seq = Find(sequence);
    if (!seq || !CanTakeTweens(*seq))
        return;
    if (at < 0)
        at = seq->duration;
    // A callback is a tween of length zero that only completes.
    std::uint32_t index = NewRecord(TweenKind::Tweener);
    pool_.record(index).callbacks = 1u << static_cast<unsigned>(TweenEvent::Complete);
    pool_.hooks(index).onComplete = std::move(callback);
    Link(sequence.index_, index, at);
    seq->duration = std::max(seq->duration, static_cast<float>(at));
}

void TweenSystem::AppendInterval(const TweenHandle& sequence, float seconds) {
    if (TweenRecord* seq = Find(sequence); seq && CanTakeTweens(*seq))
        seq->duration += std::max(seconds, 0.0f);
}

void TweenSystem::Link(std::uint32_t parent, std::uint32_t child, double at) {
    TweenRecord& p = pool_.record(parent);
    TweenRecord& c = pool_.record(child);
    c.parent = parent;
    c.insertAt = at;
    // After every child that starts no later, so equal times keep the order they were added in.
    std::uint32_t before = p.lastChild;
    while (before != kNoTween && pool_.record(before).insertAt > at)
        before = pool_.record(before).prevSibling;
    std::uint32_t after = before == kNoTween ? p.firstChild : pool_.record(before).nextSibling;
    c.prevSibling = before;
    c.nextSibling = after;
    (before == kNoTween ? p.firstChild : pool_.record(before).nextSibling) = child;
    (after == kNoTween ? p.lastChild : pool_.record(after).prevSibling) = child;
}

}  // namespace engine
