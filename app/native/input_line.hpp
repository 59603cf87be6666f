#pragma once
// One line of recorded input, a JSON object on a line of its own, in exactly this form:
//   {"frame":120,"finger":0,"phase":"began","x":540.0,"y":1500.0}
//   {"frame":300,"key":"K"}
// frame: the frame the engine delivers it on (the first frame is 1). finger: 0 is the mouse.
// phase: began, moved, stationary, ended or canceled. x, y: screen pixels from the top-left
// corner. A key line is one press of the key, named as engine::Key names it.
// Lines come from files people send in: everything is checked, nothing is trusted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input_report.hpp"
#include "engine/input/key.hpp"
#include "engine/input/touch.hpp"

namespace app {

inline constexpr std::int64_t kMaxInputFrame = 100'000'000;  // about 19 days at 60 frames/s
inline constexpr int kMaxInputFinger = 31;
// Far beyond any screen; a drag may run a little past the edges, so the screen is no bound.
inline constexpr double kMaxInputCoordinate = 100'000;

struct InputLine {
    std::int64_t frame = 1;
    std::optional<engine::Key> key;  // set: a key line, and the touch fields mean nothing
    int finger = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    double x = 0, y = 0;
};

// The line, or nothing with the reason in `error`.
std::optional<InputLine> ParseInputLine(std::string_view text, std::string& error);
// Appends the line in the form above, without a newline.
void AppendInputLine(const InputLine& line, std::string& out);

// The pointer report a touch line stands for (stationary: a move to where the finger is), and
// the phase a delivered pointer report is written with.
engine::InputKind ReportKindFor(engine::TouchPhase phase);
engine::TouchPhase PhaseForReport(engine::InputKind kind);

}  // namespace app
