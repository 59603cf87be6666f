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
//
// For recording and replaying a session, an observer is told of every report as it takes effect
// (with the frame that applies it), and a source can stand in for the front end: while one is
// set, the front end's reports are dropped and the source injects each frame's reports itself.
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world_system.hpp"
#include "engine/input/input_report.hpp"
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

    // A report handed in by the input source (or a test); queued like the front end's, but
    // never dropped.
    void Inject(const InputReport& report) { queue_.push_back(report); }
    // Not owned; each must outlive its use here or be cleared with nullptr first.
    void SetObserver(InputObserver* observer) { observer_ = observer; }
    void SetSource(InputSource* source) { source_ = source; }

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
    using KeySet = std::bitset<kKeyCount>;
    // What became of one report this frame.
    enum class Outcome : std::uint8_t { Applied, Ignored, Waits };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void FromFrontEnd(const InputReport& report);
    Touch* FindLive(int fingerId);
    Outcome ApplyPointer(InputReport& r);
    Outcome ApplyKey(const InputReport& r);
    void UpdatePrimary();

    std::vector<InputReport> queue_;
    std::vector<InputReport> waiting_;  // reports kept for the next frame (swapped with queue_)
    std::vector<int> waitingFingers_;
    std::vector<Touch> touches_;
    bool hasPrimary_ = false;
    int primaryFinger_ = 0;
    Vec2 hoverPosition_;
    PrimaryPointer pointer_;
    KeySet held_, wentDown_, wentUp_, waitingKeys_;
    InputObserver* observer_ = nullptr;
    InputSource* source_ = nullptr;
};

}  // namespace engine
