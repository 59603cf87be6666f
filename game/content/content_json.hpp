#pragma once
// Parsing a content file's text. Every failure is a ContentError, and any text a message quotes
// from the file has its control characters and broken UTF-8 spelled as \xNN, so a message can
// never drive the terminal it is printed on.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

// Containers nested deeper than this are refused; content needs a handful of levels.
constexpr std::size_t kMaxContentNesting = 64;

// Throws ContentError naming `file`; a number too large for any type also names its field.
nlohmann::json ParseContentJson(const std::string& file, std::string_view text);

// `text` with every byte that is not printable ASCII or part of well-formed, printable UTF-8
// written as \xNN.
std::string PrintableText(std::string_view text);

}  // namespace game
