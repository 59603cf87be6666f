#pragma once
// Runs every tween of one world in the tween phase of the frame (after Update and the routines,
// before LateUpdate). Tweens advance on game time, or on real frame time when unscaled. A new
// tween starts at the next tween phase, after its delay; its start value is read then. Each
// step resolves the tween's target afresh: a tween whose target has been removed ends silently.
//
// Records are pooled and callbacks stored inline, so frames allocate nothing once the pool has
// grown to the peak number of tweens.
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world_system.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_lanes.hpp"
#include "engine/tween/tween_pool.hpp"
#include "engine/tween/tween_record.hpp"

namespace engine {

class GameObject;
class World;

class TweenSystem final : public WorldSystem {
  public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    void OnTweens() override;

    // A tween of `channel` on `target` (none for a tween without a target) towards
    // `values.to`; the start value is captured when the tween starts. `property` names what
    // the channel addresses, if anything; a name too long to keep gives an inactive handle.
    Tween Create(ObjectId target, const TweenChannel& channel, const TweenChannelState& values,
                 float duration, std::string_view property = {});

    // A value from `from` to `to`, handed to `onStep` on every step.
    template <TweenValue T, std::invocable<T> F>
    Tween Value(T from, T to, float duration, F&& onStep) {
        return CreateValue(TweenValueTraits<T>::Pack(from), TweenValueTraits<T>::Pack(to), duration,
                           MakeSetter<T>(std::forward<F>(onStep)), {});
    }
    // A value read with `getter` when the tween starts and written with `setter` on every step.
    template <std::invocable G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
    requires TweenValue<T> && std::invocable<S, T> Tween Value(G&& getter, S&& setter,
                                                               std::type_identity_t<T> to,
                                                               float duration) {
        auto get = TweenGetter::FromCallable([g = std::forward<G>(getter)](TweenLanes& out) {
            out = TweenValueTraits<T>::Pack(g());
        });
        return CreateValue({}, TweenValueTraits<T>::Pack(to), duration,
                           MakeSetter<T>(std::forward<S>(setter)), std::move(get));
    }

    // An empty sequence, to be filled in this frame.
    Sequence CreateSequence();

    // Kills every tween tied to `target`, nested ones included (see Tween::Kill for
    // `complete`). Tweens started by the completion callbacks are left running. Returns how many
    // were killed.
    int KillTweensOf(ObjectId target, bool complete = false);
    int KillTweensOf(const Object& target, bool complete = false) {
        return KillTweensOf(target.Id(), complete);
    }
    // The tweens of the object itself, its transform and its other components.
    int KillTweensOf(const GameObject& object, bool complete = false);

    // Grows the pool so that `tweens` tweens (sequences and their parts included) can run at
    // once without allocating.
    void Reserve(std::size_t tweens);

  private:
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;

    // Handles find their system through this entry in the object table, so a handle that
    // outlives its world reads as inactive instead of dangling.
    struct Anchor final : Object {
        explicit Anchor(TweenSystem& s) : system(s) {}
        TweenSystem& system;
    };

    template <class T, class F>
    static TweenSetter MakeSetter(F&& f) {
        return TweenSetter::FromCallable([f = std::forward<F>(f)](const TweenLanes& lanes) {
            f(TweenValueTraits<T>::Unpack(lanes));
        });
    }
    Tween CreateValue(const TweenLanes& from, const TweenLanes& to, float duration,
                      TweenSetter setter, TweenGetter getter);
    std::uint32_t NewRecord(TweenKind kind);

    // Handle operations.
    TweenRecord* Find(const TweenHandle& handle);
    bool IsPlaying(const TweenHandle& handle);
    void SetDelay(const TweenHandle& handle, float seconds);
    void SetLoops(const TweenHandle& handle, int loops);
    void SetUnscaled(const TweenHandle& handle, bool unscaled);
    void SetTarget(const TweenHandle& handle, ObjectId target);
    void SetCallback(const TweenHandle& handle, TweenEvent event, TweenCallback callback);
    void SetEasing(const TweenHandle& handle, Easing easing);
    void Kill(std::uint32_t index, bool complete);
    template <class Match>
    int KillMatching(bool complete, Match match);

    // Sequence layout (sequence_layout.cpp).
    void Insert(const TweenHandle& sequence, double at, const TweenHandle& child, bool join);
    void AddCallback(const TweenHandle& sequence, double at, TweenCallback callback);
    void AppendInterval(const TweenHandle& sequence, float seconds);
    void Link(std::uint32_t parent, std::uint32_t child, double at);

    // Playback (tween_playback.cpp). Records never move, so a step keeps a reference to its
    // own and checks after every callback that it is still the same live tween.
    static bool IsLive(const TweenRecord& r, std::uint32_t generation) {
        return r.generation == generation && r.state == TweenSlotState::Live;
    }
    bool IsLive(std::uint32_t index, std::uint32_t generation) {
        return IsLive(pool_.record(index), generation);
    }
    // Advances every running tween by its frame time; tweens started meanwhile wait.
    void StepRunning(double scaled, double unscaled);
    void Advance(std::uint32_t index, double to, bool finishing);
    void Advance(TweenRecord& r, std::uint32_t index, double to, bool finishing);
    void StepTweener(TweenRecord& r, std::uint32_t index, std::uint32_t generation, double to,
                     bool finishing, Object* target);
    void StepSequence(std::uint32_t index, std::uint32_t generation, double to, bool finishing);
    bool PlayChildren(std::uint32_t index, std::uint32_t generation, double upTo);
    bool Rewind(std::uint32_t index, std::uint32_t generation);
    bool ResolveTarget(const TweenRecord& r, std::uint32_t index, Object*& target);
    bool Capture(std::uint32_t index, std::uint32_t generation);
    bool Render(std::uint32_t index, std::uint32_t generation, double progress);
    // The same on a target already resolved.
    bool RenderOn(TweenRecord& r, std::uint32_t index, std::uint32_t generation, double progress,
                  Object* target);
    // Resolves the target again where the step will use it (after a callback may have removed
    // it); false, with the tween ended, when it is gone.
    bool Reresolve(const TweenRecord& r, std::uint32_t index, Object*& target);
    void Call(std::uint32_t index, TweenEvent event);
    void Finish(std::uint32_t index);
    void MarkDead(std::uint32_t index);
    void ReleaseTree(std::uint32_t index);

    Anchor anchor_{*this};
    TweenPool pool_;
    std::vector<std::uint32_t> pending_;  // created since the last tween phase
    std::vector<std::uint32_t> running_;  // top-level tweens and sequences, in start order
    std::uint64_t nextSerial_ = 0;
    std::uint64_t deaths_ = 0;       // tweens marked dead so far
    std::uint64_t deathsSwept_ = 0;  // deaths_ when running_ was last swept of them
};

// The tween system of a world, created on first use.
TweenSystem& Tweens(World& world);

}  // namespace engine
