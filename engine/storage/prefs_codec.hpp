#pragma once
// Text form of the saved prefs: one line of JSON with an object per kind and keys sorted, e.g.
//   {"ints": {"Level": 2}, "floats": {"Volume": 0.5}, "strings": {"Name": "Ada"}}
// Decoding is strict: anything we would not have written is reported, so a damaged file is
// never half-loaded.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefsMap = std::map<std::string, PrefValue, std::less<>>;

// Strings and keys must be valid UTF-8 and floats finite; PrefsStore refuses anything else.
std::string EncodePrefs(const PrefsMap& values);

struct PrefsDecodeResult {
    std::optional<PrefsMap> values;  // empty when the text is unusable
    std::string error;               // why, when it is
};

PrefsDecodeResult DecodePrefs(std::string_view text);

}  // namespace engine
