/*
 * Creates tweens, applies changes made through handles, kills tweens and runs the tween phase. A
 * new record waits in pending_; OnTweens moves the top-level ones to running_, steps them and then
 * sweeps out the dead. Setters reach their record through Find and do nothing when the handle is
 * stale. Death comes in two stages: MarkDead makes handles stale at once, while the slot goes back
 * to the pool only in OnTweens, outside the step, so a step still on the stack can keep reading
 * its record.
 */
#include "engine/tween/tween_system.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Value tweens: the target (if any) only decides liveness; values go through the hooks.
const TweenChannel kValueChannel{
    [](TweenChannelState& s, Object*, TweenHooks& hooks) {
        // Without a getter, the start value given at creation stays in place.
        if (hooks.get)
            hooks.get(s.from);
    },
    [](const TweenChannelState& s, Object*, TweenHooks& hooks, double eased) {
        hooks.set(Lerp(s.from, s.to, eased));
    },
};

// True tells the caller to leave the record unchanged; a top-level tween passes without a warning.
bool RefuseNested(const TweenRecord& r, const char* what) {
    if (r.parent == kNoTween)
        return false;
    Log::Warning(std::string("tween: ") + what +
                 " of a tween inside a sequence is fixed when it is added; ignored");
    return true;
}

}  // namespace

TweenSystem::TweenSystem(World& world) : WorldSystem(world) {
    pending_.reserve(64);
    running_.reserve(64);
}

TweenSystem::~TweenSystem() = default;

TweenSystem& Tweens(World& world) {
    return world.Use<TweenSystem>();
}

std::uint32_t TweenSystem::NewRecord(TweenKind kind) {
    std::uint32_t index = pool_.Acquire();
    // The lists never hold more entries than the pool has records: growing them with the pool
    // means a busier moment later on needs no allocation beyond the pool's own.
    const std::size_t room = pool_.capacity();
    if (pending_.capacity() < room)
        pending_.reserve(room);
    if (running_.capacity() < room)
        running_.reserve(room);
    TweenRecord& r = pool_.record(index);
    r.kind = kind;
    // Counted up before use, so the first serial is 1 and nextSerial_ is always the serial of the
    // newest record. KillMatching relies on that for its cutoff.
    r.serial = ++nextSerial_;
    pending_.push_back(index);
    return index;
}

Tween TweenSystem::Create(ObjectId target, const TweenChannel& channel,
                          const TweenChannelState& values, float duration,
                          std::string_view property) {
    // Tested before a record is taken, so a refusal leaves nothing behind in the pool or in
    // pending_. A name of 23 characters still fits; 24 gives the empty handle.
    if (property.size() > TweenHooks::kMaxName) {
        Log::Warning("tween: property name too long: " + std::string(property));
        return {};
    }
    std::uint32_t index = NewRecord(TweenKind::Tweener);
    TweenHooks& hooks = pool_.hooks(index);
    std::copy(property.begin(), property.end(), hooks.name.begin());
    hooks.nameLength = static_cast<std::uint8_t>(property.size());
    pool_.SetTarget(index, target);
    TweenRecord& r = pool_.record(index);
    r.channel = &channel;
    r.values = values;
    // A negative duration becomes 0, which the step treats as finished as soon as the delay is
    // over.
    r.duration = std::max(duration, 0.0f);
    return Tween(anchor_.Id(), index, r.generation);
}

Tween TweenSystem::CreateValue(const TweenLanes& from, const TweenLanes& to, float duration,
                               TweenSetter setter, TweenGetter getter) {
    TweenChannelState values;
    values.from = from;
    values.to = to;
    // With no property name Create cannot refuse, so the index below is valid. The hooks can be
    // filled in afterwards because a new tween is not stepped before a later call.
    Tween tween = Create({}, kValueChannel, values, duration);
    TweenHooks& hooks = pool_.hooks(tween.index_);
    hooks.set = std::move(setter);
    hooks.get = std::move(getter);
    return tween;
}

Sequence TweenSystem::CreateSequence() {
    std::uint32_t index = NewRecord(TweenKind::Sequence);
    return Sequence(anchor_.Id(), index, pool_.record(index).generation);
}

void TweenSystem::Reserve(std::size_t tweens) {
    pool_.Reserve(tweens);
    pending_.reserve(tweens);
    running_.reserve(tweens);
}

TweenRecord* TweenSystem::Find(const TweenHandle& handle) {
    // The order matters: an index means something only in the system that issued it, and it must
    // be below used() before IsLive may read the record.
    if (handle.system_ != anchor_.Id() || handle.index_ >= pool_.used() ||
        !IsLive(handle.index_, handle.generation_))
        return nullptr;
    return &pool_.record(handle.index_);
}

bool TweenSystem::IsPlaying(const TweenHandle& handle) {
    const TweenRecord* r = Find(handle);
    // False during the delay, and for a nested tween also from its end in one pass until it starts
    // again in the next, since Rewind clears startFired.
    return r && r->startFired && !r->passDone;
}

void TweenSystem::SetDelay(const TweenHandle& handle, float seconds) {
    if (TweenRecord* r = Find(handle); r && !RefuseNested(*r, "the delay"))
        r->delay = std::max(seconds, 0.0f);
}

void TweenSystem::SetLoops(const TweenHandle& handle, int loops) {
    // Any negative count is stored as -1 (endless) and 0 becomes 1, so -5 gives -1, 0 gives 1 and
    // 3 stays 3.
    if (TweenRecord* r = Find(handle); r && !RefuseNested(*r, "the loop count"))
        r->loops = loops < 0 ? -1 : std::max(loops, 1);
}

void TweenSystem::SetUnscaled(const TweenHandle& handle, bool unscaled) {
    if (TweenRecord* r = Find(handle))
        r->unscaled = unscaled;
}

void TweenSystem::SetTarget(const TweenHandle& handle, ObjectId target) {
    // Goes through the pool so that its side array of targets changes too; KillMatching searches
    // that array, not the records.
    if (Find(handle))
        pool_.SetTarget(handle.index_, target);
}

void TweenSystem::SetCallback(const TweenHandle& handle, TweenEvent event, TweenCallback callback) {
    TweenRecord* r = Find(handle);
    if (!r)
        return;
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(event));
    // The bit must agree with the hook stored below: Call looks only at the bit before it runs the
    // hook, so an empty callback has to clear it.
    r->callbacks = callback ? r->callbacks | bit : r->callbacks & ~bit;
    TweenHooks& hooks = pool_.hooks(handle.index_);
    switch (event) {
        case TweenEvent::Start:
            hooks.onStart = std::move(callback);
            break;
        case TweenEvent::Update:
            hooks.onUpdate = std::move(callback);
            break;
        case TweenEvent::Complete:
            hooks.onComplete = std::move(callback);
            break;
    }
}

void TweenSystem::SetEasing(const TweenHandle& handle, Easing easing) {
    if (TweenRecord* r = Find(handle))
        r->easing = std::move(easing);
}

// Without completion the tween dies where it stands and no callback runs. With completion it is
// stepped to its end first, either here or by the step already on the stack.
void TweenSystem::Kill(std::uint32_t index, bool complete) {
    TweenRecord& r = pool_.record(index);
    if (r.state != TweenSlotState::Live)
        return;
    // A nested tween that has finished this pass is already at its end.
    if (!complete || r.passDone) {
        MarkDead(index);
        return;
    }
    // Makes Finish mark even a nested tween dead, instead of leaving it to play again on the next
    // pass.
    r.killOnFinish = true;
    if (r.advancing) {
        // Its own step is running a callback: that step finishes it.
        r.finishRequested = true;
        return;
    }
    const std::uint32_t generation = r.generation;
    // The position stays as it is; the finishing flag makes the step ignore the remaining delay
    // and loops. A tween still waiting, or an endless one, therefore jumps to its end, running
    // Start if it has not run yet, then Update and Complete.
    Advance(index, r.position, true);
    if (IsLive(index, generation))
        MarkDead(index);
}

int TweenSystem::KillTweensOf(ObjectId target, bool complete) {
    return KillMatching(complete, [target](ObjectId id) { return id == target; });
}

int TweenSystem::KillTweensOf(const GameObject& object, bool complete) {
    const ObjectId self = object.Id();
    return KillMatching(complete, [&object, self](ObjectId id) {
        // A completion callback may have removed the object meanwhile.
        if (!ObjectDB::Resolve(self))
            return false;
        if (id == self || id == object.transform().Id())
            return true;
        for (const auto& c : object.components())
            if (c->Id() == id)
                return true;
        return false;
    });
}

template <class Match>
int TweenSystem::KillMatching(bool complete, Match match) {
    // Tweens that completion callbacks start from here on are newer and stay.
    const std::uint64_t newest = nextSerial_;
    int killed = 0;
    // Read afresh at every slot: a completion callback may retarget tweens further on, or start
    // so many that the pool grows.
    for (std::uint32_t i = 0; i < pool_.used(); ++i) {
        const ObjectId target = pool_.targets()[i];
        if (target.IsNone() || !match(target))
            continue;
        const TweenRecord& r = pool_.record(i);
        // A dead slot keeps its target until it is released, so the state has to be checked as
        // well. Children that died with their sequence earlier in this loop are skipped here and
        // not counted. If newest is 40, a tween started by a callback gets serial 41 or more and
        // is passed over.
        if (r.state != TweenSlotState::Live || r.serial > newest)
            continue;
        Kill(i, complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::OnTweens() {
    for (std::uint32_t index : pending_) {
        TweenRecord& r = pool_.record(index);
        // A nested record is released along with its sequence, even when it died first. Releasing
        // it here as well would put its slot on the free list twice.
        if (r.state == TweenSlotState::Free || r.parent != kNoTween)
            continue;  // nested tweens belong to their sequence
        if (r.state == TweenSlotState::Dead) {
            ReleaseTree(index);
            continue;
        }
        r.merged = true;
        running_.push_back(index);
    }
    // Must come before the step: callbacks add new tweens to pending_, and clearing it afterwards
    // would lose them.
    pending_.clear();

    StepRunning(world().time().deltaTime(), world().time().unscaledDeltaTime());

    // Only a death takes a tween off the list: with none since the last sweep, all stay.
    if (deaths_ == deathsSwept_)
        return;
    // Kills made between frames count too, as do deaths of nested tweens, so a sweep may find
    // nothing to remove.
    deathsSwept_ = deaths_;
    // Compacts in place and keeps the start order: with 4, 7, 9 running and 7 dead, 9 moves into
    // the second place and kept ends at 2. Writes never get ahead of the reads.
    std::size_t kept = 0;
    for (std::uint32_t index : running_) {
        if (pool_.record(index).state == TweenSlotState::Live)
            running_[kept++] = index;
        else
            ReleaseTree(index);
    }
    running_.resize(kept);
}

void TweenSystem::MarkDead(std::uint32_t index) {
    TweenRecord& r = pool_.record(index);
    // Makes a repeated call harmless: the generation moves on and the death is counted once per
    // life.
    if (r.state != TweenSlotState::Live)
        return;
    r.state = TweenSlotState::Dead;
    ++deaths_;
    // Zero is skipped on wraparound, so 0xffffffff is followed by 1.
    if (++r.generation == 0)
        r.generation = 1;
    // Children die with their parent, without callbacks. The links stay intact because ReleaseTree
    // still has to walk them.
    for (std::uint32_t c = r.firstChild; c != kNoTween; c = pool_.record(c).nextSibling)
        MarkDead(c);
}

void TweenSystem::ReleaseTree(std::uint32_t index) {
    std::uint32_t c = pool_.record(index).firstChild;
    while (c != kNoTween) {
        // Read before the child is released, so the walk does not depend on what a freed slot
        // still holds.
        std::uint32_t next = pool_.record(c).nextSibling;
        ReleaseTree(c);
        c = next;
    }
    pool_.Release(index);
}

}  // namespace engine
