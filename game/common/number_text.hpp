#pragma once
// Shows a whole number on a label as plain decimal, without touching the heap: health and power
// labels change many times a turn.
#include <charconv>

#include "engine/ui/text.hpp"

namespace Game::Scripts::Gameplay {

inline void ShowNumber(engine::Text& label, int value) {
    char digits[12];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;  // eleven characters hold every 32-bit integer
    label.SetText({digits, static_cast<std::size_t>(end - digits)});
}

}  // namespace Game::Scripts::Gameplay
