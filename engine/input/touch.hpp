#pragma once
// What the game reads about fingers (and the mouse, which is finger 0) in one frame.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

// Began in the frame a touch starts, Moved in a frame where its position changed, Stationary
// otherwise, Ended or Canceled in the frame it ends; the frame after that it is gone.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition;  // change since the previous frame
    TouchPhase phase = TouchPhase::Began;

    bool IsEnding() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The one pointer that single-pointer code follows: the mouse, or the first finger put down while
// no other was. It stays with that finger until the finger lifts.
struct PrimaryPointer {
    Vec2 position;         // last known position, kept after release (a mouse also hovers)
    bool pressed = false;  // held in this frame, including the frame it went down
    bool down = false;     // went down in this frame
    bool up = false;       // lifted or cancelled in this frame
};

}  // namespace engine
