/*
 * Converts between one line of JSON text and one input event, either a key or a finger with a
 * phase and a position. Parsing first scans for repeated fields, then builds the JSON object and
 * reads it through a strict field reader that stops at the first fault and leaves one reason for
 * the caller. Writing produces the same fields by hand in a fixed order. Two lookups over one
 * table translate between touch phases and the engine's report kinds.
 */
#include "app/native/input_line.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <set>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/input/key_names.hpp"

namespace app {
namespace {

using engine::TouchPhase;
using nlohmann::json;

// Indexed by the numeric value of TouchPhase, so the order here must match the enum's; both name
// lookups depend on it.
constexpr std::array<std::string_view, 5> kPhases = {"began", "moved", "stationary", "ended",
                                                     "canceled"};

using engine::InputKind;
// Read in both directions, first match wins. Moved must stay ahead of Stationary: both map to
// PointerMove, and the way back then gives Moved. A stationary phase therefore does not survive a
// round trip.
constexpr std::pair<TouchPhase, InputKind> kPhaseReports[] = {
    {TouchPhase::Began, InputKind::PointerDown},
    {TouchPhase::Moved, InputKind::PointerMove},
    {TouchPhase::Stationary, InputKind::PointerMove},
    {TouchPhase::Ended, InputKind::PointerUp},
    {TouchPhase::Canceled, InputKind::PointerCancel}};

std::string_view PhaseName(TouchPhase phase) {
    return kPhases[static_cast<std::size_t>(phase)];
}

std::optional<TouchPhase> PhaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPhases.size(); ++i)
        if (kPhases[i] == name)
            return static_cast<TouchPhase>(i);
    return std::nullopt;
}

// Dumping through the JSON library adds the quotes and escapes control characters, so a strange
// name cannot break the one-line message.
std::string Quoted(std::string_view text) {
    return json(text).dump();
}

// Reads field `name` of a line: each check leaves its reason in `error` and says false.
class Fields {
  public:
    Fields(const json& object, std::string& error) : object_(object), error_(error) {}

    // Rejects extra fields only. A missing field passes here and is reported by Find when it is
    // read.
    bool OnlyThese(std::initializer_list<std::string_view> names) {
        for (const auto& [name, value] : object_.items()) {
            bool known = false;
            for (std::string_view n : names)
                known = known || n == name;
            if (!known)
                return Fail("unknown field " + Quoted(name));
        }
        return true;
    }

    // A whole number from min to max, both at least 0.
    bool Whole(const char* name, std::uint64_t min, std::uint64_t max, std::int64_t& out) {
        const json* v = Find(name);
        if (!v)
            return false;
        // JSON keeps 120, 120.0 and -1 apart: only the first kind is a count here.
        if (!v->is_number_unsigned() || v->get<std::uint64_t>() < min ||
            v->get<std::uint64_t>() > max)
            return Fail(std::string("\"") + name + "\" must be a whole number from " +
                        std::to_string(min) + " to " + std::to_string(max) + ", got " + v->dump());
        // Set only after the range check, so a failed read leaves the caller's value as it was.
        out = static_cast<std::int64_t>(v->get<std::uint64_t>());
        return true;
    }

    bool Coordinate(const char* name, double& out) {
        const json* v = Find(name);
        if (!v)
            return false;
        // The comparison is false for NaN too.
        if (!v->is_number() || !(std::fabs(v->get<double>()) <= kMaxInputCoordinate))
            return Fail(std::string("\"") + name + "\" must be a number of pixels within " +
                        std::to_string(static_cast<int>(kMaxInputCoordinate)) + ", got " +
                        v->dump());
        out = v->get<double>();
        return true;
    }

    // The pointer refers to a string inside the parsed object and is valid only while that object
    // lives; null means the reason is already in `error`.
    const std::string* Text(const char* name) {
        const json* v = Find(name);
        if (!v)
            return nullptr;
        if (!v->is_string()) {
            Fail(std::string("\"") + name + "\" must be a string, got " + v->dump());
            return nullptr;
        }
        return &v->get_ref<const std::string&>();
    }

    // Returns false so that a check can set the reason and leave in one statement.
    bool Fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

  private:
    const json* Find(const char* name) {
        auto it = object_.find(name);
        if (it == object_.end()) {
            Fail(std::string("missing \"") + name + "\"");
            return nullptr;
        }
        return &*it;
    }

    const json& object_;
    std::string& error_;
};

void AppendNumber(double value, std::string& out) {
    // The shortest decimals that read back as the same value; a value too small for a plain
    // decimal here (no real coordinate) takes the exponent form.
    char text[64];
    // Fixed form is tried first. A value such as 1e-70 needs more than 64 characters that way, so
    // the call reports an error and the shorter general form is used.
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (written.ec != std::errc{})
        written = std::to_chars(text, text + sizeof text, value);
    const std::string_view number(text, static_cast<std::size_t>(written.ptr - text));
    out += number;
    // Keeps a whole coordinate recognisable as a decimal: 540 becomes 540.0, while 0.5 and 1e-70
    // stay as they are.
    if (number.find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

// The first field a line names twice (the parser would keep the last one silently).
class RepeatedField : public nlohmann::json_sax<json> {
  public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool key(string_t& k) override {
        // Depth 1 is the line's own object, so repeats inside nested values are ignored. Returning
        // false stops the scan at the first repeat.
        if (depth_ == 1 && !seen_.insert(k).second) {
            repeated_ = k;
            return false;
        }
        return true;
    }
    // Malformed text just ends this scan; the full parse that follows gives the error for it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
    const std::optional<std::string>& repeated() const { return repeated_; }

  private:
    bool Enter() {
        ++depth_;
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
    std::set<std::string> seen_;
    std::optional<std::string> repeated_;
};

}  // namespace

// Returns the event, or nothing with the reason in `error`. The frame must be at least 1, while
// finger numbers start at 0.
std::optional<InputLine> ParseInputLine(std::string_view text, std::string& error) {
    RepeatedField repeated;
    // The result is not needed: only a recorded repeat matters here. The scan has to come before
    // the parse, whose object no longer shows that a field was given twice.
    json::sax_parse(text, &repeated);
    if (repeated.repeated()) {
        error = "field " + Quoted(*repeated.repeated()) + " appears twice";
        return std::nullopt;
    }
    // With exceptions turned off, bad or empty text gives a discarded value, which the next check
    // turns into an error.
    const json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Fields fields(object, error);
    InputLine line;
    // The presence of "key" alone picks the form of the line. A line with both "key" and "finger"
    // is thus read as a key line and refused for the unknown field "finger".
    if (object.contains("key")) {
        const std::string* name = nullptr;
        if (!fields.OnlyThese({"frame", "key"}) ||
            !fields.Whole("frame", 1, kMaxInputFrame, line.frame) || !(name = fields.Text("key")))
            return std::nullopt;
        line.key = engine::KeyFromName(*name);
        if (!line.key) {
            fields.Fail("unknown key " + Quoted(*name));
            return std::nullopt;
        }
        return line;
    }
    std::int64_t finger = 0;
    const std::string* phase = nullptr;
    // The chain stops at the first failed check, so `error` keeps the earliest reason and `phase`
    // is not null once it has passed.
    if (!fields.OnlyThese({"frame", "finger", "phase", "x", "y"}) ||
        !fields.Whole("frame", 1, kMaxInputFrame, line.frame) ||
        !fields.Whole("finger", 0, kMaxInputFinger, finger) || !(phase = fields.Text("phase")))
        return std::nullopt;
    std::optional<TouchPhase> known = PhaseFromName(*phase);
    if (!known) {
        fields.Fail("unknown phase " + Quoted(*phase));
        return std::nullopt;
    }
    if (!fields.Coordinate("x", line.x) || !fields.Coordinate("y", line.y))
        return std::nullopt;
    line.finger = static_cast<int>(finger);
    line.phase = *known;
    return line;
}

engine::InputKind ReportKindFor(TouchPhase phase) {
    for (const auto& [p, kind] : kPhaseReports)
        if (p == phase)
            return kind;
    // Reached only by a phase the table does not list; it is treated as a move, as the reverse
    // lookup does for an unlisted kind.
    return InputKind::PointerMove;
}

TouchPhase PhaseForReport(engine::InputKind kind) {
    for (const auto& [phase, k] : kPhaseReports)
        if (k == kind)
            return phase;
    return TouchPhase::Moved;
}

// Appends without clearing `out` and adds no newline; the caller separates the lines. A touch
// comes out as {"frame":120,"finger":0,"phase":"began","x":540.0,"y":960.5}.
void AppendInputLine(const InputLine& line, std::string& out) {
    out += "{\"frame\":";
    out += std::to_string(line.frame);
    // A key takes precedence: when it is set, the finger, phase and position are not written,
    // which matches the two fields the parser allows on a key line.
    if (line.key) {
        out += ",\"key\":\"";
        out += engine::KeyName(*line.key);
        out += "\"}";
        return;
    }
    out += ",\"finger\":";
    out += std::to_string(line.finger);
    out += ",\"phase\":\"";
    out += PhaseName(line.phase);
    out += "\",\"x\":";
    AppendNumber(line.x, out);
    out += ",\"y\":";
    AppendNumber(line.y, out);
    out += '}';
}

}  // namespace app
