#include "engine/input/input_system.hpp"

#include <algorithm>

namespace engine {
namespace {
// Room for a busy frame of reports so the queues do not grow during play.
constexpr std::size_t kReservedReports = 64;
constexpr std::size_t kReservedTouches = 10;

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

void InputSystem::PointerDown(int fingerId, Vec2 position) {
    queue_.push_back({Kind::Down, fingerId, position, Key::Count});
}

void InputSystem::PointerMove(int fingerId, Vec2 position) {
    queue_.push_back({Kind::Move, fingerId, position, Key::Count});
}

void InputSystem::PointerUp(int fingerId, Vec2 position) {
    queue_.push_back({Kind::Up, fingerId, position, Key::Count});
}

void InputSystem::PointerCancel(int fingerId) {
    queue_.push_back({Kind::Cancel, fingerId, {}, Key::Count});
}

void InputSystem::KeyDown(Key key) {
    queue_.push_back({Kind::KeyDown, 0, {}, key});
}

void InputSystem::KeyUp(Key key) {
    queue_.push_back({Kind::KeyUp, 0, {}, key});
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

    waiting_.clear();
    for (const Report& r : queue_) {
        bool applied =
            (r.kind == Kind::KeyDown || r.kind == Kind::KeyUp) ? ApplyKey(r) : ApplyPointer(r);
        if (!applied)
            waiting_.push_back(r);
    }
    queue_.swap(waiting_);

    // Moving away and back within one frame leaves the position unchanged: not a move.
    for (Touch& t : touches_)
        if (t.phase == TouchPhase::Moved && t.deltaPosition == Vec2{})
            t.phase = TouchPhase::Stationary;
    UpdatePrimary();
}

bool InputSystem::ApplyPointer(const Report& r) {
    // Once one report of a finger waits, the later ones wait behind it to keep their order.
    if (std::find(waitingFingers_.begin(), waitingFingers_.end(), r.fingerId) !=
        waitingFingers_.end())
        return false;
    Touch* t = FindLive(r.fingerId);
    if (t && Settled(*t)) {
        waitingFingers_.push_back(r.fingerId);
        return false;
    }
    switch (r.kind) {
        case Kind::Down:
            if (!t) {
                touches_.push_back({r.fingerId, r.position, {}, TouchPhase::Began});
                return true;
            }
            [[fallthrough]];  // a second press of a finger that is down is just where it is now
        case Kind::Move:
            if (!t) {
                hoverPosition_ = r.position;
                return true;
            }
            t->deltaPosition = t->deltaPosition + (r.position - t->position);
            t->position = r.position;
            t->phase = TouchPhase::Moved;
            return true;
        case Kind::Up:
            if (t) {
                t->deltaPosition = t->deltaPosition + (r.position - t->position);
                t->position = r.position;
                t->phase = TouchPhase::Ended;
            }
            return true;
        case Kind::Cancel:
            if (t)
                t->phase = TouchPhase::Canceled;
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp:
            break;
    }
    return true;
}

bool InputSystem::ApplyKey(const Report& r) {
    std::size_t k = Index(r.key);
    if (k >= kKeyCount)
        return true;  // not a key the engine knows
    if (waitingKeys_[k])
        return false;
    bool down = r.kind == Kind::KeyDown;
    if (held_[k] == down)
        return true;  // a repeat, or a release of a key that is not held
    if (wentDown_[k] || wentUp_[k]) {
        waitingKeys_[k] = true;
        return false;
    }
    held_[k] = down;
    (down ? wentDown_ : wentUp_)[k] = true;
    return true;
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
