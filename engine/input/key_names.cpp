/*
 * Turns keys into text and back through one table indexed by the key's enum value, so both
 * directions agree on every spelling.
 */
#include "engine/input/key_names.hpp"

#include <array>

namespace engine {
namespace {
// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8",
    "Digit9",
    "Escape", "Space", "Enter", "Backspace", "Tab",
    "Left", "Right", "Up", "Down",
};
// clang-format on
constexpr std::string_view NameAt(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}
// A table one name short would still compile, with its last entry left empty; this catches that.
static_assert(kNames.back() == "Down", "one name for each key");
static_assert(NameAt(Key::K) == "K" && NameAt(Key::Digit0) == "Digit0" &&
                  NameAt(Key::Escape) == "Escape" && NameAt(Key::Left) == "Left",
              "names in the enum's order");
}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount ? kNames[index] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    // The position of the match is the key itself: "C" is found at i = 2, the value of Key::C.
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (kNames[i] == name)
            return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
