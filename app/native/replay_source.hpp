#pragma once
// Plays input lines into the engine on their frames, in place of the window's input. Positions
// are turned from top-left into engine pixels with the screen height of the frame they are due
// in. A key line presses the key and lets it go (the release lands in the next frame).
#include <cstddef>
#include <vector>

#include "app/native/input_line.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input_report.hpp"

namespace app {

class ReplaySource : public engine::InputSource {
  public:
    // `lines` in frame order, as ReadReplayFile gives them.
    ReplaySource(std::vector<InputLine> lines, const engine::Screen& screen)
        : lines_(std::move(lines)), screen_(screen) {}

    void Feed(std::int64_t frame, engine::InputSystem& input) override;

  private:
    std::vector<InputLine> lines_;
    const engine::Screen& screen_;
    std::size_t next_ = 0;
};

}  // namespace app
