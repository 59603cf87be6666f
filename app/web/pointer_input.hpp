#pragma once
// Turns the page's touch and mouse events, already in the engine's screen space, into the
// finger reports the engine's input takes.
//
// Browsers number touches with arbitrary, ever-growing identifiers; the game expects small
// finger ids like a phone gives (0 for the first finger down, the lowest free one for each
// further finger), so identifiers are mapped here. The mouse's primary button is finger 0 too,
// as the engine wants: a phone has no mouse, and on a desktop with a touch screen the mouse is
// ignored while a finger is down so the two never fight over finger 0.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace bb::web {

enum class PointerKind : std::uint8_t { Touch, Mouse };
enum class PointerAction : std::uint8_t { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerKind kind = PointerKind::Touch;
    PointerAction action = PointerAction::Down;
    int fingerId = 0;
    engine::Vec2 position;  // screen space: pixels, origin bottom-left, y up
};

class PointerInput {
  public:
    // A change of one touch. Moves and ends of touches that never began here (they started
    // outside the game) are ignored. A touch that begins again under an identifier still held
    // lost its end somewhere: it is cancelled first.
    void Touch(long identifier, PointerAction action, engine::Vec2 position);
    // Only the primary button (0) presses; moves are passed on with or without it (hovering).
    void Mouse(int button, PointerAction action, engine::Vec2 position);

    // Everything since the last Clear, in arrival order.
    std::span<const PointerEvent> pending() const { return pending_; }
    void Clear() { pending_.clear(); }
    // Forgets every held touch too, each reported as cancelled (the page lost focus or was
    // hidden: the browser may never send their ends).
    void CancelAll();

    int heldTouchCount() const;

  private:
    int FindFinger(long identifier) const;
    int FreeFinger();

    struct Finger {
        long identifier = 0;  // the browser's
        engine::Vec2 lastSeen;
        bool held = false;
    };

    std::vector<PointerEvent> pending_;
    std::vector<Finger> fingers_;  // index: finger id
};

}  // namespace bb::web
