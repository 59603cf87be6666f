#pragma once
// What prefs_save_loop saves for each counter value. The text is long (several write calls) and
// derived from the counter, so a torn or mixed save shows up as a text that does not match.
#include <cstdint>
#include <string>

namespace engine {

inline std::string SaveLoopPayload(std::int32_t counter) {
    const std::string piece = std::to_string(counter) + " \"bloc\" \u2713\n";
    std::string text;
    while (text.size() < 64 * 1024)
        text += piece;
    return text;
}

inline float SaveLoopRatio(std::int32_t counter) {
    return static_cast<float>(counter) * 0.25f;
}

}  // namespace engine
