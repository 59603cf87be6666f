#pragma once
// Command-line options of the native game executable.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

inline constexpr int kMaxScreenSide = 16384;
inline constexpr long kMaxAutoplayLevels = 1000000;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct Options {
    bool headless = false;
    long frames = -1;  // -1: until the window closes (headless: 600)
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> screenshot;
    std::optional<std::uint64_t> seed;
    std::optional<ScreenSize> screen;     // headless: the screen; otherwise the window's size
    std::optional<std::string> record;    // input delivered to the engine, one JSON line each
    std::optional<std::string> replay;    // input lines fed to the engine on their frames
    std::optional<std::string> stateOut;  // the game as the player sees it, at the end
    std::optional<std::string> audioOut;  // headless only: what the game played, as a WAV
    long reward = 0;             // developer: money that flies into the wallet once the game is up
    bool autoplay = false;       // headless only: the bot plays
    std::optional<long> levels;  // outcomes the bot plays before the game ends (1)
    bool dev = false;            // a developer build: the developer panel is there
};

// Fills `out`; on a bad command line returns false with a message in `error`.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);

inline constexpr const char* kUsage =
    "usage: block-bastion [--headless] [--frames N] [--data-dir DIR] [--content DIR]\n"
    "                     [--screenshot out.png] [--seed N] [--screen WxH]\n"
    "                     [--record FILE] [--replay FILE] [--state-out FILE] [--reward N]\n"
    "                     [--dev] [--audio-out FILE.wav]\n"
    "       block-bastion --headless --autoplay [--levels N] [--seed N] [--data-dir DIR]\n"
    "                     [--content DIR] [--screen WxH] [--record FILE] [--state-out FILE]\n"
    "                     [--audio-out FILE.wav]";

}  // namespace app
