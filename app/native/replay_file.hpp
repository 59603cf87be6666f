#pragma once
// Reads a file of recorded input lines (see input_line.hpp). Blank lines are skipped; any other
// line that is not a valid input line, or whose frame comes before the line above it, makes the
// whole file unusable, reported as "FILE:LINE: reason". Only a regular file of at most
// engine::kMaxFileBytes is read, and no line may be longer than kMaxReplayLine.
#include <optional>
#include <string>
#include <vector>

#include "app/native/input_line.hpp"

namespace app {

// The longest line the game writes is under 100 characters.
inline constexpr std::size_t kMaxReplayLine = 1024;

std::optional<std::vector<InputLine>> ReadReplayFile(const std::string& path, std::string& error);

}  // namespace app
