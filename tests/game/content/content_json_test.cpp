/*
 * Holds the parser of content files to nlohmann::json on valid text, and to a ContentError naming
 * the file on text it must refuse. ParseError catches that error so the tests can look into its
 * parts, and Nested builds bracket runs on either side of the depth limit. The last test covers
 * how raw bytes are escaped before a message quotes them.
 */
#include "game/content/content_json.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/content/content_error.hpp"

using ::testing::HasSubstr;

namespace {

// Returns the error by value so its file, field and message can be checked after the catch. Text
// that parses is recorded as a failure and yields an empty error, so the caller's checks still
// run.
game::ContentError ParseError(const std::string& text) {
    try {
        game::ParseContentJson("f.json", text);
    } catch (const game::ContentError& e) {
        return e;
    }
    ADD_FAILURE() << "parsed: " << text;
    return game::ContentError("", "", "");
}

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

TEST(ContentJson, ParsesWhatTheLibraryParses) {
    // 1e-400 underflows towards zero and still parses, unlike the overflowing 1e400 of the next
    // test; 18446744073709551615 is the largest unsigned 64-bit value.
    const std::string text =
        R"({"a": [1, -2, 18446744073709551615, 0.5, "s", true, null, {"b": {}}, []], "c": 1e-400})";
    EXPECT_EQ(game::ParseContentJson("f.json", text), nlohmann::json::parse(text));
    // Exactly at the limit still parses; one level more is refused below.
    EXPECT_EQ(game::ParseContentJson("f.json", Nested(game::kMaxContentNesting)),
              nlohmann::json::parse(Nested(game::kMaxContentNesting)));
}

TEST(ContentJson, ANumberTooLargeForAnyTypeNamesItsField) {
    // A 1 with 5000 zeros has no exponent, so it reads as an integer, yet it overflows a double as
    // well as the 64-bit types.
    const std::string manyDigits = "1" + std::string(5000, '0');
    const struct {
        std::string text;
        // The expected path: dots between keys, brackets for indexes, empty for a number at the
        // root. In the last case the closed object "done" must not linger in the path.
        std::string field;
    } cases[] = {
        {"1e400", ""},
        {R"({"a": {"b": [1, 2, -1e400]}})", "a.b[2]"},
        {R"([[1], [2, 1e999]])", "[1][1]"},
        {R"({"a": 1, "b": )" + manyDigits + "}", "b"},
        {R"({"a": 1, "b": -)" + manyDigits + "}", "b"},
        {R"({"k": [{"x": 1}, {"x": 2, "y": [)" + manyDigits + "]}]}", "k[1].y[0]"},
        {R"({"done": {"x": 1}, "next": 1e400})", "next"},
    };
    for (const auto& c : cases) {
        const game::ContentError e = ParseError(c.text);
        EXPECT_EQ(e.file(), "f.json");
        EXPECT_EQ(e.field(), c.field) << c.text;
        EXPECT_THAT(e.what(), HasSubstr("number too large")) << c.text;
        // Thousands of digits are not all repeated.
        EXPECT_LT(std::string(e.what()).size(), 200u) << c.text;
    }
}

TEST(ContentJson, SyntaxErrorsAndDeepNestingAreRefused) {
    EXPECT_THAT(ParseError("{\"a\": ").what(), HasSubstr("f.json: not valid JSON"));
    EXPECT_THAT(ParseError("[1] 2").what(), HasSubstr("not valid JSON"));
    const game::ContentError deep = ParseError(Nested(game::kMaxContentNesting + 1));
    EXPECT_THAT(deep.what(), HasSubstr("nested deeper than 64"));
    // A few million brackets are refused as quickly as a few.
    EXPECT_THAT(ParseError(std::string(4 << 20, '[')).what(), HasSubstr("nested deeper"));
}

TEST(ContentJson, QuotedTextKeepsOnlyPrintableCharacters) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"levels/a.json", "levels/a.json"},
        {"\x1b[2J", "\\x1b[2J"},
        {"tab\there\n", "tab\\x09here\\x0a"},
        {"\x7f", "\\x7f"},
        {"caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x8f\xb0", "caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x8f\xb0"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                    // the one-byte form of ESC [
        {"\xff\xfe", "\\xff\\xfe"},           // never UTF-8
        {"\xe2\x98", "\\xe2\\x98"},           // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},           // overlong "/"
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {std::string("a\0b", 3), "a\\x00b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::PrintableText(c.text), c.shown) << c.shown;
    // A syntax error may quote the text it stopped at, so the byte 0xff must not come through raw
    // there either.
    EXPECT_THAT(ParseError("\xff\x1b").what(), ::testing::Not(HasSubstr("\xff")));
}
