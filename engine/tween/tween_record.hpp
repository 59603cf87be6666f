#pragma once
// The state of one tween or sequence, as the tween system keeps it in its pool. The hot part
// (TweenRecord) is walked every frame; callbacks live apart in TweenHooks and are touched only
// when they run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/object.hpp"
#include "engine/events/delegate.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_lanes.hpp"

namespace engine {

using TweenCallback = Delegate<void()>;
using TweenSetter = Delegate<void(const TweenLanes&)>;
using TweenGetter = Delegate<void(TweenLanes&)>;

struct TweenHooks {
    TweenCallback onStart, onUpdate, onComplete;
    TweenSetter set;  // value tweens: receives every interpolated value
    TweenGetter get;  // value tweens: reads the start value when the tween starts
    // Channels that address a named property (a material colour) keep its name here.
    static constexpr std::size_t kMaxName = 23;
    std::array<char, kMaxName + 1> name{};
    std::uint8_t nameLength = 0;
    std::string_view Name() const { return {name.data(), nameLength}; }

    void Reset() { *this = {}; }
};

// What a channel animates: its start and end values and the few parameters some channels need.
struct TweenChannelState {
    TweenLanes from, to;
    float power = 0;          // jump height
    int count = 0;            // number of jumps
    std::uint8_t axes = 0x7;  // bit 0 = x, 1 = y, 2 = z: the axes a move writes
    Quat turn;                // rotations: the part that stays fixed, read once at the start
};

// How one kind of tween reads its start value and writes an eased value to its target. The
// target is resolved afresh for every call and is null only for tweens without a target.
struct TweenChannel {
    void (*capture)(TweenChannelState& state, Object* target, TweenHooks& hooks);
    void (*apply)(const TweenChannelState& state, Object* target, TweenHooks& hooks, double eased);
};

inline constexpr std::uint32_t kNoTween = 0xffffffffu;

enum class TweenKind : std::uint8_t { Tweener, Sequence };
enum class TweenSlotState : std::uint8_t { Free, Live, Dead };

// The fields a running tween reads on every step come first, so a frame's walk over the
// records touches as few cache lines as it can; the sequence tree and the rest follow.
struct TweenRecord {
    std::uint32_t generation = 1;  // bumped when the tween dies, so old handles read as inactive
    TweenSlotState state = TweenSlotState::Free;
    TweenKind kind = TweenKind::Tweener;

    bool unscaled = false;
    bool merged = false;           // has joined the running list (too late to nest it)
    bool captured = false;         // start values have been read
    bool startFired = false;       // started in this pass (its delay is over)
    bool passDone = false;         // nested: finished for this pass of its sequence
    bool advancing = false;        // its step is on the stack (callbacks are running)
    bool finishRequested = false;  // completed by a callback while advancing
    bool killOnFinish = false;     // killed with completion: dies when it reaches its end

    std::uint8_t callbacks = 0;  // a bit per TweenEvent with a callback: skips the hooks

    int loops = 1;          // negative: endless
    float duration = 0;     // one pass; for a sequence, the length of its content
    float delay = 0;        // before the first pass only
    double position = 0;    // seconds since the tween began, delay included
    std::int64_t pass = 0;  // the pass being played (a tween's is where the next step looks first)

    ObjectId target;  // none: no target, never ends on its own
    const TweenChannel* channel = nullptr;
    TweenChannelState values;
    Easing easing;

    double passTime = 0;       // sequences: the time reached in the pass
    std::uint64_t serial = 0;  // creation order

    // Sequence tree: children sorted by their start time in the parent.
    std::uint32_t parent = kNoTween;
    std::uint32_t firstChild = kNoTween, lastChild = kNoTween;
    std::uint32_t nextSibling = kNoTween, prevSibling = kNoTween;
    double insertAt = 0;  // start time within the parent
    double joinAt = 0;    // sequences: where the next Join goes
};

}  // namespace engine
