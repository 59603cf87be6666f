/*
 * Queues touch and mouse changes until the caller has read pending() and calls Clear. Touch finds
 * or allots a slot in fingers_, whose index is the finger id, while Mouse adds to the queue only
 * when no slot is held. CancelAll releases the held slots through the same queue.
 */
#include "app/web/pointer_input.hpp"

namespace bb::web {

void PointerInput::Touch(long identifier, PointerAction action, engine::Vec2 position) {
    int id = FindFinger(identifier);
    if (action == PointerAction::Down) {
        // The new press keeps the id that the cancel has just ended.
        if (id >= 0)
            pending_.push_back(
                {PointerKind::Touch, PointerAction::Cancel, id, fingers_[id].lastSeen});
        else
            id = FreeFinger();
        fingers_[id].identifier = identifier;
        fingers_[id].held = true;
    } else if (id < 0) {
        return;
    } else if (action != PointerAction::Move) {
        // Up and Cancel free the id; the slot stays in the list so the other ids don't shift.
        fingers_[id].held = false;
    }
    fingers_[id].lastSeen = position;
    pending_.push_back({PointerKind::Touch, action, id, position});
}

void PointerInput::Mouse(int button, PointerAction action, engine::Vec2 position) {
    if ((button != 0 && action != PointerAction::Move) || heldTouchCount() > 0)
        return;
    pending_.push_back({PointerKind::Mouse, action, 0, position});
}

void PointerInput::CancelAll() {
    for (std::size_t id = 0; id < fingers_.size(); ++id) {
        Finger& finger = fingers_[id];
        if (!finger.held)
            continue;
        // Later moves or ends of this touch find no finger and are dropped.
        finger.held = false;
        pending_.push_back(
            {PointerKind::Touch, PointerAction::Cancel, static_cast<int>(id), finger.lastSeen});
    }
}

int PointerInput::heldTouchCount() const {
    int count = 0;
    for (const Finger& finger : fingers_)
        count += finger.held ? 1 : 0;
    return count;
}

int PointerInput::FindFinger(long identifier) const {
    for (std::size_t id = 0; id < fingers_.size(); ++id)
        if (fingers_[id].held && fingers_[id].identifier == identifier)
            return static_cast<int>(id);
    return -1;
}

int PointerInput::FreeFinger() {
    // With 0 and 1 held and 0 lifted, the next touch gets 0 again.
    for (std::size_t id = 0; id < fingers_.size(); ++id)
        if (!fingers_[id].held)
            return static_cast<int>(id);
    fingers_.emplace_back();
    return static_cast<int>(fingers_.size() - 1);
}

}  // namespace bb::web
