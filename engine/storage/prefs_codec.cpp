#include "engine/storage/prefs_codec.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {
namespace {

using nlohmann::json;

// Section names in file order; the index is the PrefValue alternative they hold.
constexpr std::array<const char*, 3> kSections = {"ints", "floats", "strings"};

std::string Quote(std::string_view text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string FormatFloat(float value) {
    char text[32];
    // Nine significant digits always read back as the same float.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    std::string out = text;
    // A bare "-0" or "3" would read back as an integer, losing the sign of zero.
    if (out.find_first_of(".e") == std::string::npos)
        out += ".0";
    return out;
}

std::string FormatValue(const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value))
        return FormatFloat(*f);
    return Quote(std::get<std::string>(value));
}

std::optional<PrefValue> ReadInt(const json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(kMax))
            return static_cast<std::int32_t>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= kMin && n <= kMax)
            return static_cast<std::int32_t>(n);
    }
    return std::nullopt;
}

std::optional<PrefValue> ReadFloat(const json& value) {
    if (!value.is_number())
        return std::nullopt;
    // Doubles from here up round to infinity; just below, they round to the largest float
    // (the file's "3.40282347e+38" is itself a little above it).
    constexpr double kOverflow = 0x1.ffffffp+127;
    const auto n = value.get<double>();
    if (!(std::fabs(n) < kOverflow))
        return std::nullopt;
    return static_cast<float>(n);
}

std::optional<PrefValue> ReadString(const json& value) {
    if (!value.is_string())
        return std::nullopt;
    return value.get<std::string>();
}

constexpr std::array<std::optional<PrefValue> (*)(const json&), 3> kReaders = {ReadInt, ReadFloat,
                                                                               ReadString};
constexpr std::array<const char*, 3> kKindNames = {"a 32-bit integer", "a finite float",
                                                   "a string"};

}  // namespace

std::string EncodePrefs(const PrefsMap& values) {
    std::string out = "{";
    for (size_t kind = 0; kind < kSections.size(); ++kind) {
        if (kind > 0)
            out += ", ";
        out += Quote(kSections[kind]) + ": {";
        bool first = true;
        for (const auto& [key, value] : values) {
            if (value.index() != kind)
                continue;
            if (!first)
                out += ", ";
            first = false;
            out += Quote(key) + ": " + FormatValue(value);
        }
        out += "}";
    }
    out += "}";
    return out;
}

namespace {

// The parser keeps the last of two equal keys without a word; the store must not. Builds the
// document as the plain parser does (the content files are read through the same event parser,
// so the page carries one parser, not two) and notes every key seen twice on the way.
class DuplicateFinder : public nlohmann::detail::json_sax_dom_parser<json> {
  public:
    explicit DuplicateFinder(json& root) : json_sax_dom_parser(root, /*allow_exceptions=*/false) {}

    bool start_object(std::size_t size) {
        open_.emplace_back();
        return json_sax_dom_parser::start_object(size);
    }

    bool end_object() {
        open_.pop_back();
        return json_sax_dom_parser::end_object();
    }

    bool key(std::string& key) {
        const bool repeated = !open_.back().insert(key).second;
        if (open_.size() == 1) {
            section_ = key;
            if (repeated)
                sections.insert(key);
        } else if (open_.size() == 2 && repeated) {
            entries.emplace(section_, key);
        }
        return json_sax_dom_parser::key(key);
    }

    std::set<std::string> sections;                         // top-level names seen twice
    std::set<std::pair<std::string, std::string>> entries;  // (section, key) seen twice

  private:
    std::vector<std::set<std::string>> open_;  // keys so far of each object being read
    std::string section_;
};

}  // namespace

PrefsDecodeResult DecodePrefs(std::string_view text) {
    json doc;
    DuplicateFinder duplicates(doc);
    if (!json::sax_parse(text, &duplicates))
        return {std::nullopt, "not valid JSON", {}};
    if (!doc.is_object())
        return {std::nullopt, "top level is not an object", {}};
    for (const auto& item : doc.items()) {
        if (std::find(kSections.begin(), kSections.end(), item.key()) == kSections.end())
            return {std::nullopt, "unexpected section \"" + item.key() + "\"", {}};
    }
    if (!duplicates.sections.empty())
        return {std::nullopt, "section \"" + *duplicates.sections.begin() + "\" appears twice", {}};
    PrefsDecodeResult result;
    PrefsMap values;
    std::set<std::string> seenKeys, sharedKeys;
    for (size_t kind = 0; kind < kSections.size(); ++kind) {
        const std::string section = kSections[kind];
        const auto found = doc.find(section);
        // A section with nothing in it may as well be left out.
        if (found == doc.end())
            continue;
        if (!found->is_object())
            return {std::nullopt, "section \"" + section + "\" is not an object", {}};
        for (const auto& [key, raw] : found->items()) {
            if (!seenKeys.insert(key).second)
                sharedKeys.insert(key);
            if (auto value = kReaders[kind](raw)) {
                values.emplace(key, std::move(*value));
            } else {
                result.dropped.push_back("\"" + section + "\" entry \"" + key + "\" is not " +
                                         kKindNames[kind]);
            }
        }
    }
    // Neither value of a key held twice is more likely to be the right one.
    for (const auto& [section, key] : duplicates.entries) {
        values.erase(key);
        result.dropped.push_back("\"" + section + "\" entry \"" + key + "\" appears twice");
    }
    for (const std::string& key : sharedKeys) {
        values.erase(key);
        result.dropped.push_back("key \"" + key + "\" appears in more than one section");
    }
    result.values = std::move(values);
    return result;
}

}  // namespace engine
