#pragma once
// Touches, the primary pointer and keys as the game reads them in one frame.
//
// Front ends (and tests) report what happened through the Pointer*/Key* calls at any time; the
// reports queue up and become readable in the next frame's input phase, so every behaviour of a
// frame sees the same state. A mouse reports as finger 0 (press, drag, release).
//
// Each finger shows one phase per frame. When a finger's reports since the last frame would need
// two phases (a tap that went down and up between two frames, or a lift and a new press), the
// later reports wait for the next frame: a quick tap is Began in one frame and Ended in the next,
// never lost. Keys work the same way: a key pressed and released between two frames is down in
// one frame and up in the next.
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world_system.hpp"
#include "engine/input/key.hpp"
#include "engine/input/touch.hpp"

namespace engine {

class InputSystem : public WorldSystem {
  public:
    explicit InputSystem(World& world);

    // Reports from the front end. Positions are screen pixels, origin bottom-left, y up.
    void PointerDown(int fingerId, Vec2 position);
    // A move of a finger that is not down only updates the primary pointer's hover position.
    void PointerMove(int fingerId, Vec2 position);
    void PointerUp(int fingerId, Vec2 position);
    // The platform took the touch away (a call, the app losing focus): Canceled, never a click.
    void PointerCancel(int fingerId);
    void KeyDown(Key key);
    void KeyUp(Key key);

    // Touches of this frame, in the order they began.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // The finger's touch in this frame, or nullptr.
    const Touch* FindTouch(int fingerId) const;

    const PrimaryPointer& pointer() const { return pointer_; }

    bool GetKey(Key key) const { return held_[Index(key)]; }
    // True only in the frame the key went down.
    bool GetKeyDown(Key key) const { return wentDown_[Index(key)]; }
    bool GetKeyUp(Key key) const { return wentUp_[Index(key)]; }

    void OnInput() override;

  private:
    enum class Kind : std::uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Report {
        Kind kind;
        int fingerId;
        Vec2 position;
        Key key;
    };
    using KeySet = std::bitset<kKeyCount>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    Touch* FindLive(int fingerId);
    bool ApplyPointer(const Report& r);
    bool ApplyKey(const Report& r);
    void UpdatePrimary();

    std::vector<Report> queue_;
    std::vector<Report> waiting_;  // reports kept for the next frame (swapped with queue_)
    std::vector<int> waitingFingers_;
    std::vector<Touch> touches_;
    bool hasPrimary_ = false;
    int primaryFinger_ = 0;
    Vec2 hoverPosition_;
    PrimaryPointer pointer_;
    KeySet held_, wentDown_, wentUp_, waitingKeys_;
};

}  // namespace engine
