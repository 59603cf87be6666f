#pragma once
// Strict UTF-8 check: JSON text can only carry well-formed UTF-8, so anything else has to be
// caught before it reaches a file.
#include <string_view>

namespace engine {

// False for stray continuation bytes, truncated sequences, overlong forms, surrogates and
// code points above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
