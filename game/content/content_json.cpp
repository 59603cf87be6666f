#include "game/content/content_json.hpp"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/storage/utf8.hpp"
#include "game/content/content_error.hpp"

namespace game {
namespace {

using nlohmann::json;

// nlohmann's out-of-range error for a number that overflows even a double.
constexpr int kNumberOverflow = 406;
// A quoted number is cut after this many characters (an integer may have thousands of digits).
constexpr std::size_t kMaxQuotedToken = 40;

// Builds the document from the parser's events, keeping the path of the value being read so a
// failure can name its field.
class ContentJsonBuilder {
  public:
    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Put(v); }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t&) { return false; }  // JSON text has no binary values
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool key(json::string_t& k) {
        open_.back().key = k;
        // The parser would keep the last one silently: an author means one of them.
        if (open_.back().container->contains(k)) {
            field_ = Path();
            problem_ = "appears twice in one object";
            return false;
        }
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string& token, const json::exception& e) {
        if (e.id == kNumberOverflow) {
            field_ = Path();
            std::string shown = token.substr(0, kMaxQuotedToken);
            if (shown.size() < token.size())
                shown += "... (" + std::to_string(token.size()) + " characters)";
            problem_ = "number too large to hold: " + PrintableText(shown);
        } else {
            problem_ = "not valid JSON: " + PrintableText(e.what());
        }
        return false;
    }

    json& root() { return root_; }
    const std::string& field() const { return field_; }
    const std::string& problem() const { return problem_; }

  private:
    struct Frame {
        json* container;
        std::optional<std::string> key;  // objects: the member being read
    };

    // Places a finished value (or a container about to be filled) in the innermost container.
    template <typename T>
    json* Insert(T&& value) {
        if (open_.empty()) {
            root_ = std::forward<T>(value);
            return &root_;
        }
        Frame& top = open_.back();
        if (top.container->is_array()) {
            top.container->push_back(std::forward<T>(value));
            return &top.container->back();
        }
        json* slot = &(*top.container)[*top.key];
        *slot = std::forward<T>(value);
        return slot;
    }
    template <typename T>
    bool Put(T&& value) {
        Insert(std::forward<T>(value));
        if (!open_.empty())
            open_.back().key.reset();
        return true;
    }
    bool Open(json empty) {
        if (open_.size() >= kMaxContentNesting) {
            field_ = Path();
            problem_ = "nested deeper than " + std::to_string(kMaxContentNesting) + " levels";
            return false;
        }
        json* container = Insert(std::move(empty));
        open_.push_back({container, std::nullopt});
        return true;
    }
    bool Close() {
        open_.pop_back();
        if (!open_.empty())
            open_.back().key.reset();
        return true;
    }

    // "a.b[2].c": in an outer array the element being read is its last one; in the innermost
    // it is the next one.
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Frame& o = open_[i];
            if (o.container->is_array()) {
                std::size_t n = o.container->size();
                if (i + 1 < open_.size())
                    --n;
                path += '[';
                path += std::to_string(n);
                path += ']';
            } else if (o.key) {
                if (!path.empty())
                    path += '.';
                path += PrintableText(*o.key);
            }
        }
        return path;
    }

    json root_;
    std::vector<Frame> open_;
    std::string field_;
    std::string problem_;
};

// Length of the UTF-8 sequence `lead` begins, or 0 if no sequence begins with it.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

json ParseContentJson(const std::string& file, std::string_view text) {
    ContentJsonBuilder builder;
    if (!json::sax_parse(text, &builder))
        throw ContentError(file, builder.field(), builder.problem());
    return std::move(builder.root());
}

std::string PrintableText(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte >= 0x20 && byte < 0x7F ? 1 : SequenceLength(byte);
        // U+0080 to U+009F are control characters too.
        const bool control =
            byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length > 0 && !control && engine::IsValidUtf8(text.substr(i, length))) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
        ++i;
    }
    return out;
}

}  // namespace game
