/*
 * Translates a browser key name into an engine key, computing letters and digits by offset and
 * finding the rest in a small table.
 */
#include "app/web/key_map.hpp"

#include <array>
#include <utility>

namespace bb::web {
namespace {

using engine::Key;

constexpr std::array<std::pair<std::string_view, Key>, 9> kNamedKeys = {{
    {"Escape", Key::Escape},
    {" ", Key::Space},
    {"Enter", Key::Enter},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
}};

// Relies on Key numbering its letters, and likewise its digits, consecutively.
Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

}  // namespace

std::optional<Key> KeyForName(std::string_view name) {
    // Both "k" and "K" give Key::A plus 10. Other single characters fall through to the table,
    // which is how a space is found.
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z')
            return Offset(Key::A, c - 'a');
        if (c >= 'A' && c <= 'Z')
            return Offset(Key::A, c - 'A');
        if (c >= '0' && c <= '9')
            return Offset(Key::Digit0, c - '0');
    }
    for (const auto& [known, key] : kNamedKeys)
        if (known == name)
            return key;
    return std::nullopt;
}

}  // namespace bb::web
