#pragma once
// Handles to tweens and sequences. A handle is a small value that is free to copy; it reads as
// inactive once its tween has completed or been killed, or its world is gone, and then every
// call on it does nothing. Setters return the handle, so a tween is set up in one expression:
//   tween::Scale(icon, 1, 0.2f).SetEase(Ease::OutCirc).SetDelay(0.1f).OnComplete([this] {...});
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/ease_curve.hpp"
#include "engine/tween/tween_record.hpp"

namespace engine {

class TweenSystem;

enum class TweenEvent : std::uint8_t { Start, Update, Complete };

// Stores small trivially copyable callables (lambdas capturing a few pointers) inline.
template <class F>
TweenCallback MakeTweenCallback(F&& f) {
    if constexpr (std::is_same_v<std::decay_t<F>, TweenCallback>) {
        return std::forward<F>(f);
    } else {
        return TweenCallback::FromCallable(std::forward<F>(f));
    }
}

class TweenHandle {
  public:
    TweenHandle() = default;

    // Playing or waiting for its delay; false once it has completed or been killed.
    bool IsActive() const;
    // Active and past its delay.
    bool IsPlaying() const;
    // Without completing: no further value and no callback. Completing: the end value is
    // applied, then the completion callback runs (an endless tween ends its current pass).
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle&) const = default;

  protected:
    TweenHandle(ObjectId system, std::uint32_t index, std::uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}

    TweenSystem* system() const;
    void SetDelayOf(float seconds) const;
    void SetLoopsOf(int loops) const;
    void SetUnscaledOf(bool unscaled) const;
    void SetTargetOf(ObjectId target) const;
    void SetCallbackOf(TweenEvent event, TweenCallback callback) const;

  private:
    friend class TweenSystem;
    ObjectId system_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

template <class Self>
class TweenSetup : public TweenHandle {
  public:
    // Seconds before the first pass starts (once, not before each loop).
    Self& SetDelay(float seconds) {
        SetDelayOf(seconds);
        return self();
    }
    // Number of passes; any negative number restarts endlessly and never completes (except a
    // tween of length zero, which completes in its first update all the same).
    Self& SetLoops(int loops) {
        SetLoopsOf(loops);
        return self();
    }
    // Runs on real frame time, ignoring the time scale (inside a sequence the sequence's
    // clock rules).
    Self& SetUnscaled(bool unscaled = true) {
        SetUnscaledOf(unscaled);
        return self();
    }
    // Ties the tween to an object: it ends silently once the object has been removed, and
    // killing the object's tweens reaches it. Shortcut tweens are tied to what they animate.
    Self& SetTarget(const Object& target) {
        SetTargetOf(target.Id());
        return self();
    }
    // Once, when its delay is over (for a tween inside a sequence: on each pass).
    template <class F>
    Self& OnStart(F&& f) {
        SetCallbackOf(TweenEvent::Start, MakeTweenCallback(std::forward<F>(f)));
        return self();
    }
    // After every step that wrote a value.
    template <class F>
    Self& OnUpdate(F&& f) {
        SetCallbackOf(TweenEvent::Update, MakeTweenCallback(std::forward<F>(f)));
        return self();
    }
    // When the last pass ends, after the end value has been written (for a tween inside a
    // sequence: on each pass).
    template <class F>
    Self& OnComplete(F&& f) {
        SetCallbackOf(TweenEvent::Complete, MakeTweenCallback(std::forward<F>(f)));
        return self();
    }

  protected:
    TweenSetup() = default;
    TweenSetup(ObjectId system, std::uint32_t index, std::uint32_t generation)
        : TweenHandle(system, index, generation) {}

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSetup<Tween> {
  public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction function);
    Tween& SetEase(const EaseCurve& curve);

  private:
    friend class TweenSystem;
    Tween(ObjectId system, std::uint32_t index, std::uint32_t generation)
        : TweenSetup(system, index, generation) {}
};

// Tweens and callbacks laid out on one timeline and played as one. Build it in the frame it
// was created: once it has started playing it can no longer take tweens, and only tweens that
// have not started playing on their own can be added. A tween's own delay shifts it within
// the sequence; endless loops inside a sequence are played once.
class Sequence : public TweenSetup<Sequence> {
  public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same start time as the tween appended or inserted last.
    Sequence& Join(const TweenHandle& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    // Lengthens the sequence by an empty stretch.
    Sequence& AppendInterval(float seconds);
    // Runs when the sequence reaches the current end (on each pass).
    template <class F>
    Sequence& AppendCallback(F&& f) {
        AddCallback(-1, MakeTweenCallback(std::forward<F>(f)));
        return *this;
    }
    // Runs when the sequence reaches `seconds` (on each pass).
    template <class F>
    Sequence& InsertCallback(float seconds, F&& f) {
        AddCallback(seconds, MakeTweenCallback(std::forward<F>(f)));
        return *this;
    }

  private:
    friend class TweenSystem;
    Sequence(ObjectId system, std::uint32_t index, std::uint32_t generation)
        : TweenSetup(system, index, generation) {}
    // A negative time means the current end.
    void AddCallback(float seconds, TweenCallback callback);
};

}  // namespace engine
