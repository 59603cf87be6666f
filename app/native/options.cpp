/*
 * Turns the command line into an Options in two stages. ParseOptions walks the arguments from left
 * to right and stores each value as it is read, stopping at the first bad one; CheckSimulate and
 * CheckAutoplay then judge the combination, so those rules do not depend on the order of the
 * options. Several helpers report success as error.empty(), so `error` has to be empty when
 * parsing starts. After a failure `out` may be partly filled.
 */
#include "app/native/options.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace app {
namespace {
// strtoll reports overflow only through errno, which is why errno is cleared first. end == text
// means no number was found, and a character left at end means trailing text, so "12x" fails.
// Leading spaces and a sign still pass, so callers that want digits only check that first. `value`
// is untouched on failure.
bool ParseWhole(const char* text, long long min, long long& value) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < min)
        return false;
    value = v;
    return true;
}

// "WxH", both sides whole numbers from 1 to kMaxScreenSide.
bool ParseScreen(std::string_view text, ScreenSize& out) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const std::string width(text.substr(0, x)), height(text.substr(x + 1));
    long long w = 0, h = 0;
    // strtoll would take a sign or spaces; a size is digits only.
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    // The digits test also refuses a second 'x', as "1x2x3" leaves "2x3" for the height.
    // ParseWhole then refuses zero and overflow, and the upper limit keeps both casts to int in
    // range.
    if (!digits(width) || !digits(height) || !ParseWhole(width.c_str(), 1, w) ||
        !ParseWhole(height.c_str(), 1, h) || w > kMaxScreenSide || h > kMaxScreenSide)
        return false;
    out = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}
// The option's place for a file or folder name, or nullptr when it takes none.
std::optional<std::string>* PathOption(Options& out, std::string_view arg) {
    using Path = std::optional<std::string> Options::*;
    // Pointers to members let one table serve whichever Options is passed in; the caller writes
    // the value through the returned address. A new file or folder option is parsed once it has a
    // row here.
    static constexpr std::pair<std::string_view, Path> kPaths[] = {
        {"--data-dir", &Options::dataDir},      {"--content", &Options::contentDir},
        {"--screenshot", &Options::screenshot}, {"--record", &Options::record},
        {"--replay", &Options::replay},         {"--state-out", &Options::stateOut},
        {"--audio-out", &Options::audioOut}};
    for (const auto& [name, member] : kPaths)
        if (arg == name)
            return &(out.*member);
    return nullptr;
}
// "A-B" (or "A/B" for a shard): two whole numbers, the first at least `min`.
bool ParsePair(std::string_view text, char separator, long long min, long long& a, long long& b) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return false;
    const std::string first(text.substr(0, at)), second(text.substr(at + 1));
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    // `min` holds for both sides, and the caller compares them with each other. With '/' and min
    // 1, "2/8" gives a = 2 and b = 8, while "2/" and "0/8" fail.
    return digits(first) && digits(second) && ParseWhole(first.c_str(), min, a) &&
           ParseWhole(second.c_str(), min, b);
}

// Replaces the list with the comma-separated names, in the order given. Without a comma, substr(0,
// npos) takes all that is left, so the last name needs no case of its own. An empty, unknown or
// repeated name fails, so "planner," is refused for the empty name after its comma.
bool ParsePersonas(std::string_view text, std::vector<Persona>& out) {
    out.clear();
    while (true) {
        const std::size_t comma = text.find(',');
        const auto persona = ParsePersona(text.substr(0, comma));
        if (!persona)
            return false;
        for (Persona p : out)
            if (p == *persona)
                return false;
        out.push_back(*persona);
        if (comma == std::string_view::npos)
            return true;
        text.remove_prefix(comma + 1);
    }
}

// Each name here needs its own handling in SimulateOption: one that no branch there knows would
// fall into the last else and be stored as passes.
constexpr std::string_view kSimulateOptions[] = {"--personas", "--seeds",    "--shard",
                                                 "--jobs",     "--attempts", "--passes"};

bool IsSimulateOption(std::string_view arg) {
    return std::find(std::begin(kSimulateOptions), std::end(kSimulateOptions), arg) !=
           std::end(kSimulateOptions);
}

// One of kSimulateOptions with its value; false with a message on a bad value.
bool SimulateOption(std::string_view arg, const std::string& value, SimulateOptions& s,
                    std::string& error) {
    long long a = 0, b = 0;
    if (arg == "--personas") {
        if (!ParsePersonas(value, s.personas))
            error =
                "--personas expects names from planner, casual, random, saver, each once, "
                "separated by commas, got '" +
                value + "'";
    } else if (arg == "--seeds") {
        // ParsePair lets only digits through, so neither number is negative and the casts to
        // unsigned keep their values. Equal ends such as "5-5" pass.
        if (!ParsePair(value, '-', 0, a, b) || a > b)
            error = "--seeds expects FIRST-LAST with FIRST not above LAST, got '" + value + "'";
        s.firstSeed = static_cast<std::uint64_t>(a);
        s.lastSeed = static_cast<std::uint64_t>(b);
    } else if (arg == "--shard") {
        // As a may not exceed b, the one upper limit on b keeps both casts to int in range.
        if (!ParsePair(value, '/', 1, a, b) || a > b || b > 1000000)
            error = "--shard expects K/N with 1 <= K <= N <= 1000000, got '" + value + "'";
        s.shard = static_cast<int>(a);
        s.shards = static_cast<int>(b);
    } else {
        // --jobs and --attempts share the limit of 1000. The minimum is 1, so the jobs value 0 can
        // only be the default, never something typed.
        const long long max = arg == "--passes" ? 2 : 1000;
        if (!ParseWhole(value.c_str(), 1, a) || a > max)
            error =
                std::string(arg) + " expects 1 to " + std::to_string(max) + ", got '" + value + "'";
        (arg == "--jobs"       ? s.jobs
         : arg == "--attempts" ? s.attempts
                               : s.passes) = static_cast<int>(a);
    }
    return error.empty();
}

// A simulation plays in memory only: nothing that reads or writes files of a game goes with it.
bool CheckSimulate(const Options& out, bool simulateOptions, std::string& error) {
    if (!out.simulate) {
        if (simulateOptions)
            error = "--personas, --seeds, --jobs, --shard, --attempts and --passes need --simulate";
        return error.empty();
    }
    // frames is -1 until given, so even --frames 0 is refused here, while --reward 0 equals the
    // default and counts as not given.
    if (out.autoplay || out.frames >= 0 || out.dataDir || out.screenshot || out.seed ||
        out.record || out.replay || out.stateOut || out.reward || out.dev || out.persona)
        error =
            "--simulate plays in memory with its own seeds and personas: it takes only "
            "--content, --screen and its own options";
    return error.empty();
}

// The bot is the only player of its run: nothing else may feed input or end it.
bool CheckAutoplay(const Options& out, std::string& error) {
    // A window plays through the sound device; only the fake clock mixes into a file.
    if (out.audioOut && !out.headless) {
        error = "--audio-out needs --headless";
        return false;
    }
    // levels and persona are optional so that their mere presence shows: --levels 1 without
    // --autoplay is refused although the bot would play one level by default.
    if (!out.autoplay) {
        if (out.levels)
            error = "--levels needs --autoplay";
        else if (out.persona)
            error = "--persona needs --autoplay";
        return error.empty();
    }
    if (!out.headless)
        error = "--autoplay needs --headless";
    else if (out.frames >= 0 || out.replay || out.screenshot)
        error = "--autoplay plays until its levels are over: no --frames, --replay or --screenshot";
    return error.empty();
}
}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
    // Remembers that a simulation option was given, which the values in out.simulation cannot tell
    // because a typed value may equal its default.
    bool simulateOptions = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option; call it once per option. Whatever comes next is taken, even if it starts
        // with dashes: after "--record --dev" the file name is "--dev" and dev stays false.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--dev") {
            out.dev = true;
        } else if (arg == "--no-msaa") {
            out.msaa = false;
        } else if (arg == "--simulate") {
            out.simulate = true;
        } else if (arg == "--persona") {
            const char* v = value(argv[i]);
            if (!v)
                return false;
            out.persona = ParsePersona(v);
            if (!out.persona) {
                error = std::string("--persona expects planner, casual, random or saver, got '") +
                        v + "'";
                return false;
            }
        } else if (IsSimulateOption(arg)) {
            const char* v = value(argv[i]);
            // v has to be tested first, because SimulateOption takes a std::string and none may be
            // built from a null pointer.
            if (!v || !SimulateOption(arg, v, out.simulation, error))
                return false;
            simulateOptions = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--reward" || arg == "--levels") {
            const char* v = value(argv[i]);
            long long n = 0;
            if (!v)
                return false;
            // The shared minimum is 0, which suits frames, seed and reward; levels raises its own
            // to 1 below.
            if (!ParseWhole(v, 0, n)) {
                error = std::string(arg) + " expects a non-negative whole number, got '" + v + "'";
                return false;
            }
            if (arg == "--frames") {
                out.frames = static_cast<long>(n);
            } else if (arg == "--levels") {
                if (n < 1 || n > kMaxAutoplayLevels) {
                    error = "--levels expects 1 to " + std::to_string(kMaxAutoplayLevels);
                    return false;
                }
                out.levels = static_cast<long>(n);
            } else if (arg == "--reward") {
                // main.cpp casts the reward to int, so it must fit in 32 signed bits.
                if (n > 2147483647) {
                    error = "--reward expects at most 2147483647";
                    return false;
                }
                out.reward = static_cast<long>(n);
            } else {
                out.seed = static_cast<std::uint64_t>(n);
            }
        } else if (arg == "--screen") {
            const char* v = value(argv[i]);
            if (!v)
                return false;
            ScreenSize size;
            if (!ParseScreen(v, size)) {
                error = "--screen expects WxH, each from 1 to " + std::to_string(kMaxScreenSide) +
                        ", got '" + v + "'";
                return false;
            }
            out.screen = size;
        } else if (auto* path = PathOption(out, arg)) {
            // path points at the field inside `out`, so the assignment below stores the option. If
            // it is given twice, the later value wins.
            const char* v = value(argv[i]);
            if (!v)
                return false;
            *path = v;
        } else {
            error = "unknown option: " + std::string(arg);
            return false;
        }
    }
    // CheckAutoplay runs only when CheckSimulate has passed, so the first message is not
    // overwritten.
    return CheckSimulate(out, simulateOptions, error) && CheckAutoplay(out, error);
}

}  // namespace app
