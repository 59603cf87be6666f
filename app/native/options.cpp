#include "app/native/options.hpp"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace app {
namespace {
bool ParseWhole(const char* text, long long min, long long& value) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < min)
        return false;
    value = v;
    return true;
}
}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--reward") {
            const char* v = value(argv[i]);
            long long n = 0;
            if (!v)
                return false;
            if (!ParseWhole(v, 0, n)) {
                error = std::string(arg) + " expects a non-negative whole number, got '" + v + "'";
                return false;
            }
            if (arg == "--frames") {
                out.frames = static_cast<long>(n);
            } else if (arg == "--reward") {
                if (n > 2147483647) {
                    error = "--reward expects at most 2147483647";
                    return false;
                }
                out.reward = static_cast<long>(n);
            } else {
                out.seed = static_cast<std::uint64_t>(n);
            }
        } else if (arg == "--data-dir" || arg == "--content" || arg == "--screenshot") {
            const char* v = value(argv[i]);
            if (!v)
                return false;
            if (arg == "--data-dir")
                out.dataDir = v;
            if (arg == "--content")
                out.contentDir = v;
            if (arg == "--screenshot")
                out.screenshot = v;
        } else {
            error = "unknown option: " + std::string(arg);
            return false;
        }
    }
    return true;
}

}  // namespace app
