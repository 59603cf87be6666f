#pragma once
// Command-line options of the native game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/native/persona.hpp"

namespace app {

inline constexpr int kMaxScreenSide = 16384;
inline constexpr long kMaxAutoplayLevels = 1000000;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Many campaigns played by the bot, each in a world of its own with a store in memory only.
struct SimulateOptions {
    std::vector<Persona> personas{std::begin(kPersonas), std::end(kPersonas)};
    std::uint64_t firstSeed = 1;
    std::uint64_t lastSeed = 200;
    int jobs = 0;   // 0: one a core
    int shard = 1;  // runs the seeds whose place in the range is shard - 1, modulo shards
    int shards = 1;
    int attempts = 20;  // tries of one level before the campaign gives up on it
    int passes = 1;     // times round the catalogue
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
    std::optional<Persona> persona;  // the bot's (planner)
    bool simulate = false;           // campaigns of the bot, one JSON line per level
    SimulateOptions simulation;
    bool dev = false;  // a developer build: the developer panel is there
    bool msaa = true;  // multisampling in the window and the screenshot, where offered
};

// Fills `out`; on a bad command line returns false with a message in `error`.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);

inline constexpr const char* kUsage =
    "usage: block-bastion [--headless] [--frames N] [--data-dir DIR] [--content DIR]\n"
    "                     [--screenshot out.png] [--seed N] [--screen WxH]\n"
    "                     [--record FILE] [--replay FILE] [--state-out FILE] [--reward N]\n"
    "                     [--dev] [--no-msaa] [--audio-out FILE.wav]\n"
    "       block-bastion --headless --autoplay [--levels N] [--seed N] [--data-dir DIR]\n"
    "                     [--content DIR] [--screen WxH] [--record FILE] [--state-out FILE]\n"
    "                     [--persona planner|casual|random|saver] [--audio-out FILE.wav]\n"
    "       block-bastion --simulate [--personas NAME,...] [--seeds FIRST-LAST] [--jobs N]\n"
    "                     [--shard K/N] [--attempts MAX] [--passes 1|2] [--content DIR]\n"
    "                     [--screen WxH]";

}  // namespace app
