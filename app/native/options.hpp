#pragma once
// Command-line options of the native game executable.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    long frames = -1;  // -1: until the window closes (headless: 600)
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> screenshot;
    std::optional<std::uint64_t> seed;
    long reward = 0;  // developer: money that flies into the wallet once the game is up
};

// Fills `out`; on a bad command line returns false with a message in `error`.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);

inline constexpr const char* kUsage =
    "usage: block-bastion [--headless] [--frames N] [--data-dir DIR] [--content DIR]\n"
    "                     [--screenshot out.png] [--seed N] [--reward N]";

}  // namespace app
