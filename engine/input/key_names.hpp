#pragma once
// Keys by name, spelled as the Key enum spells them ("K", "Digit0", "Escape"): for files that
// name keys, such as recorded input.
#include <optional>
#include <string_view>

#include "engine/input/key.hpp"

namespace engine {

// Empty for Key::Count and anything beyond it.
std::string_view KeyName(Key key);
// Exact and case-sensitive; nothing for a name that is not a key's.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
