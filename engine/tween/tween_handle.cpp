/*
 * Forwards calls on a handle to the tween system it belongs to. The handle stores an object id
 * instead of a pointer, so each call first resolves the system and does nothing when that fails.
 * Most calls pass the whole handle on, while Kill checks it first and passes only the index.
 * Setters return the same handle whether or not anything changed, so a chain can continue on an
 * inactive one.
 */
#include "engine/tween/tween_handle.hpp"

#include <algorithm>
#include <utility>

#include "engine/tween/tween_system.hpp"

namespace engine {

TweenSystem* TweenHandle::system() const {
    // The id leads to an Anchor that refers to the system, not to the system itself. The cast is
    // unchecked, so system_ must hold no other kind of object's id.
    auto* anchor = static_cast<TweenSystem::Anchor*>(ObjectDB::Resolve(system_));
    return anchor ? &anchor->system : nullptr;
}

bool TweenHandle::IsActive() const {
    TweenSystem* s = system();
    return s && s->Find(*this);
}

bool TweenHandle::IsPlaying() const {
    TweenSystem* s = system();
    return s && s->IsPlaying(*this);
}

void TweenHandle::Kill(bool complete) const {
    // The system's Kill takes a bare index, so Find must first confirm that the handle still
    // matches its record.
    if (TweenSystem* s = system(); s && s->Find(*this))
        s->Kill(index_, complete);
}

void TweenHandle::SetDelayOf(float seconds) const {
    if (TweenSystem* s = system())
        s->SetDelay(*this, seconds);
}

void TweenHandle::SetLoopsOf(int loops) const {
    if (TweenSystem* s = system())
        s->SetLoops(*this, loops);
}

void TweenHandle::SetUnscaledOf(bool unscaled) const {
    if (TweenSystem* s = system())
        s->SetUnscaled(*this, unscaled);
}

void TweenHandle::SetTargetOf(ObjectId target) const {
    if (TweenSystem* s = system())
        s->SetTarget(*this, target);
}

void TweenHandle::SetCallbackOf(TweenEvent event, TweenCallback callback) const {
    if (TweenSystem* s = system())
        s->SetCallback(*this, event, std::move(callback));
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenSystem* s = system())
        s->SetEasing(*this, Easing::Of(ease));
    return *this;
}

Tween& Tween::SetEase(EaseFunction function) {
    if (TweenSystem* s = system())
        s->SetEasing(*this, Easing::Of(function));
    return *this;
}

Tween& Tween::SetEase(const EaseCurve& curve) {
    if (TweenSystem* s = system())
        s->SetEasing(*this, Easing::Of(curve));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // A negative time stands for the current end of the sequence.
    if (TweenSystem* s = system())
        s->Insert(*this, -1, tween, false);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // With the join flag set the 0 is ignored and joinAt is used. Intervals and callbacks leave
    // joinAt alone, so after Append(a) and AppendInterval(2), Join(b) starts b together with a.
    if (TweenSystem* s = system())
        s->Insert(*this, 0, tween, true);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    // Clamped because a negative time would mean appending; Insert(−0.5, t) places t at the start.
    if (TweenSystem* s = system())
        s->Insert(*this, std::max(seconds, 0.0f), tween, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSystem* s = system())
        s->AppendInterval(*this, seconds);
    return *this;
}

void Sequence::AddCallback(float seconds, TweenCallback callback) {
    // Passed on unclamped, since AppendCallback relies on −1 to mean the end; a negative time
    // given to InsertCallback therefore lands there too.
    if (TweenSystem* s = system())
        s->AddCallback(*this, seconds, std::move(callback));
}

}  // namespace engine
