#pragma once
// The pointer notifications of the canvas UI. A component that also derives from PointerHandler
// receives them while it is enabled, for pointers on its object's graphics or on graphics below
// it that have no handler of their own (see ui_system.hpp for the routing rules).
#include "engine/core/math.hpp"

namespace engine {

struct PointerEvent {
    int fingerId = 0;    // the touch's finger id; 0 for the mouse
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 pressPosition;  // where this touch went down
    Vec2 delta;          // movement since the previous frame
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Sent to the element that took the press, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // After OnPointerUp, when the pointer was released over the element that took the press.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

}  // namespace engine
