#pragma once
// Text form of the saved prefs: one line of JSON with an object per kind and keys sorted, e.g.
//   {"ints": {"Level": 2}, "floats": {"Volume": 0.5}, "strings": {"Name": "Ada"}}
// Decoding keeps what it can trust: a file whose shape is not ours (not JSON, an unknown or
// repeated section) is refused whole, while single entries of the wrong kind, a key given twice
// in a section and a key held by two sections are left out and reported one by one, so the rest
// of the player's progress survives. A section left out holds nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefsMap = std::map<std::string, PrefValue, std::less<>>;

// Strings and keys must be valid UTF-8 and floats finite; PrefsStore refuses anything else.
std::string EncodePrefs(const PrefsMap& values);

struct PrefsDecodeResult {
    std::optional<PrefsMap> values;    // empty when the text as a whole is unusable
    std::string error;                 // why, when it is
    std::vector<std::string> dropped;  // one line per entry left out of `values`, naming its key
};

PrefsDecodeResult DecodePrefs(std::string_view text);

}  // namespace engine
