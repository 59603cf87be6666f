#include "engine/input/input_system.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace engine {
namespace {
// Room for a busy frame of reports so the queues do not grow during play.
constexpr std::size_t kReservedReports = 64;
constexpr std::size_t kReservedTouches = 10;

void MoveTouch(Touch& t, Vec2 to, TouchPhase phase) {
    t.deltaPosition = t.deltaPosition + (to - t.position);
    t.position = to;
    t.phase = phase;
}

// A touch that already used its one phase change of this frame.
bool Settled(const Touch& t) {
    return t.phase == TouchPhase::Began || t.IsEnding();
}
}  // namespace

InputSystem::InputSystem(World& world) : WorldSystem(world) {
    queue_.reserve(kReservedReports);
    waiting_.reserve(kReservedReports);
    waitingFingers_.reserve(kReservedTouches);
    touches_.reserve(kReservedTouches);
}

void InputSystem::FromFrontEnd(const InputReport& report) {
    // A replay owns the input: a stray mouse move in its window must not change the game.
    if (!source_)
        queue_.push_back(report);
}

void InputSystem::PointerDown(int fingerId, Vec2 position) {
    FromFrontEnd({InputKind::PointerDown, fingerId, position});
}

void InputSystem::PointerMove(int fingerId, Vec2 position) {
    FromFrontEnd({InputKind::PointerMove, fingerId, position});
}

void InputSystem::PointerUp(int fingerId, Vec2 position) {
    FromFrontEnd({InputKind::PointerUp, fingerId, position});
}

void InputSystem::PointerCancel(int fingerId) {
    FromFrontEnd({InputKind::PointerCancel, fingerId, {}});
}

void InputSystem::KeyDown(Key key) {
    FromFrontEnd({InputKind::KeyDown, 0, {}, key});
}

void InputSystem::KeyUp(Key key) {
    FromFrontEnd({InputKind::KeyUp, 0, {}, key});
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

Touch* InputSystem::FindLive(int fingerId) {
    return const_cast<Touch*>(FindTouch(fingerId));
}

void InputSystem::OnInput() {
    std::erase_if(touches_, [](const Touch& t) { return t.IsEnding(); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    wentDown_.reset();
    wentUp_.reset();
    waitingKeys_.reset();
    waitingFingers_.clear();

    const std::int64_t frame = world().time().frameCount();
    if (source_)
        source_->Feed(frame, *this);
    waiting_.clear();
    for (const InputReport& queued : queue_) {
        InputReport r = queued;
        Outcome outcome = r.IsKey() ? ApplyKey(r) : ApplyPointer(r);
        if (outcome == Outcome::Waits)
            waiting_.push_back(queued);
        else if (outcome == Outcome::Applied && observer_)
            observer_->OnInputDelivered(frame, r);
    }
    queue_.swap(waiting_);

    // Moving away and back within one frame leaves the position unchanged: not a move.
    for (Touch& t : touches_)
        if (t.phase == TouchPhase::Moved && t.deltaPosition == Vec2{})
            t.phase = TouchPhase::Stationary;
    UpdatePrimary();
}

InputSystem::Outcome InputSystem::ApplyPointer(InputReport& r) {
    // Once one report of a finger waits, the later ones wait behind it to keep their order.
    if (std::find(waitingFingers_.begin(), waitingFingers_.end(), r.fingerId) !=
        waitingFingers_.end())
        return Outcome::Waits;
    Touch* t = FindLive(r.fingerId);
    if (t && Settled(*t)) {
        waitingFingers_.push_back(r.fingerId);
        return Outcome::Waits;
    }
    switch (r.kind) {
        case InputKind::PointerDown:
            if (!t) {
                touches_.push_back({r.fingerId, r.position, {}, TouchPhase::Began});
                return Outcome::Applied;
            }
            [[fallthrough]];  // a second press of a finger that is down is just where it is now
        case InputKind::PointerMove:
            if (!t) {
                hoverPosition_ = r.position;
                return Outcome::Applied;
            }
            MoveTouch(*t, r.position, TouchPhase::Moved);
            return Outcome::Applied;
        case InputKind::PointerUp:
            if (!t)
                return Outcome::Ignored;
            MoveTouch(*t, r.position, TouchPhase::Ended);
            return Outcome::Applied;
        case InputKind::PointerCancel:
            if (!t)
                return Outcome::Ignored;
            t->phase = TouchPhase::Canceled;
            r.position = t->position;
            return Outcome::Applied;
        case InputKind::KeyDown:
        case InputKind::KeyUp:
            break;
    }
    return Outcome::Ignored;
}

InputSystem::Outcome InputSystem::ApplyKey(const InputReport& r) {
    std::size_t k = Index(r.key);
    if (k >= kKeyCount)
        return Outcome::Ignored;  // not a key the engine knows
    if (waitingKeys_[k])
        return Outcome::Waits;
    bool down = r.kind == InputKind::KeyDown;
    if (held_[k] == down)
        return Outcome::Ignored;  // a repeat, or a release of a key that is not held
    if (wentDown_[k] || wentUp_[k]) {
        waitingKeys_[k] = true;
        return Outcome::Waits;
    }
    held_[k] = down;
    (down ? wentDown_ : wentUp_)[k] = true;
    return Outcome::Applied;
}

void InputSystem::UpdatePrimary() {
    const Touch* primary = hasPrimary_ ? FindTouch(primaryFinger_) : nullptr;
    if (!primary) {
        for (const Touch& t : touches_)
            if (t.phase == TouchPhase::Began) {
                primary = &t;
                break;
            }
    }
    hasPrimary_ = primary != nullptr;
    if (primary)
        primaryFinger_ = primary->fingerId;
    if (primary) {
        pointer_.position = primary->position;
        hoverPosition_ = primary->position;
        pointer_.down = primary->phase == TouchPhase::Began;
        pointer_.up = primary->IsEnding();
        pointer_.pressed = !pointer_.up;
    } else {
        pointer_.position = hoverPosition_;
        pointer_.down = pointer_.up = pointer_.pressed = false;
    }
}

}  // namespace engine
