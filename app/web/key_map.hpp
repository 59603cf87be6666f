#pragma once
// The page's keys as the engine's. Browsers name each key press by the character or the
// function it has on the player's layout (KeyboardEvent.key: "k", "K", "Enter", "ArrowLeft").
#include <optional>
#include <string_view>

#include "engine/input/key.hpp"

namespace bb::web {

// Letters either case; keys the engine does not know give nothing.
std::optional<engine::Key> KeyForName(std::string_view name);

}  // namespace bb::web
