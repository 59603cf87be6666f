#include "app/native/replay_source.hpp"

#include "engine/input/input_system.hpp"

namespace app {
namespace {

engine::InputKind KindFor(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return engine::InputKind::PointerDown;
        case engine::TouchPhase::Ended:
            return engine::InputKind::PointerUp;
        case engine::TouchPhase::Canceled:
            return engine::InputKind::PointerCancel;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            break;
    }
    // A held finger reported where it is: a move, which stays Stationary if it is no change.
    return engine::InputKind::PointerMove;
}

}  // namespace

void ReplaySource::Feed(std::int64_t frame, engine::InputSystem& input) {
    for (; next_ < lines_.size() && lines_[next_].frame <= frame; ++next_) {
        const InputLine& line = lines_[next_];
        if (line.key) {
            input.Inject({engine::InputKind::KeyDown, 0, {}, *line.key});
            input.Inject({engine::InputKind::KeyUp, 0, {}, *line.key});
            continue;
        }
        const engine::Vec2 at{static_cast<float>(line.x),
                              static_cast<float>(screen_.height() - line.y)};
        input.Inject({KindFor(line.phase), line.finger, at});
    }
}

}  // namespace app
