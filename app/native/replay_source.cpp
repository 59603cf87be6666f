/*
 * Feed injects the lines that are due and keeps its place in next_ between calls, so a line plays
 * once, and one whose frame was passed over plays at the next call.
 */
#include "app/native/replay_source.hpp"

#include "engine/input/input_system.hpp"

namespace app {

void ReplaySource::Feed(std::int64_t frame, engine::InputSystem& input) {
    for (; next_ < lines_.size() && lines_[next_].frame <= frame; ++next_) {
        const InputLine& line = lines_[next_];
        if (line.key) {
            input.Inject({engine::InputKind::KeyDown, 0, {}, *line.key});
            input.Inject({engine::InputKind::KeyUp, 0, {}, *line.key});
            continue;
        }
        // With a screen 800 high, a y of 100 from the top becomes 700.
        const engine::Vec2 at{static_cast<float>(line.x),
                              static_cast<float>(screen_.height() - line.y)};
        input.Inject({ReportKindFor(line.phase), line.finger, at});
    }
}

}  // namespace app
