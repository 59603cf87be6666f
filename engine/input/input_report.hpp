#pragma once
// One thing a front end tells the input system: a finger (the mouse is finger 0) went down,
// moved, went up or was taken away, or a key went down or up. Also what an input observer is
// told as each report takes effect, and what an input source hands in on a frame.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/input/key.hpp"

namespace engine {

class InputSystem;

enum class InputKind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    KeyDown,
    KeyUp
};

struct InputReport {
    InputKind kind = InputKind::PointerMove;
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left; a cancel is told where the touch was
    Key key = Key::Count;

    bool IsKey() const { return kind == InputKind::KeyDown || kind == InputKind::KeyUp; }
};

// Told of each report in the input phase of the frame that applies it.
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    virtual void OnInputDelivered(std::int64_t frame, const InputReport& report) = 0;
};

// Stands in for the front end (a replay): asked once per input phase for that frame's reports,
// which it hands in with InputSystem::Inject.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Feed(std::int64_t frame, InputSystem& input) = 0;
};

}  // namespace engine
