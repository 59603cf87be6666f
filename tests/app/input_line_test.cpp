/*
 * Checks the text form of input, from a single line up to a whole replay file. The line tests run
 * ParseInputLine and AppendInputLine against each other, then feed the parser malformed text,
 * where a refusal has to carry its reason. The file test writes small replays into a scratch
 * directory and reads them with ReadReplayFile, which names a bad line by path and line number.
 * Frames may repeat from one line to the next but not go back.
 */
#include "app/native/input_line.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/native/replay_file.hpp"
#include "engine/storage/file_io.hpp"
#include "storage/scratch_dir.hpp"

namespace app {
namespace {

using engine::Key;
using engine::TouchPhase;

// AppendInputLine adds to the string it is given, so starting from an empty one yields exactly the
// line's text. The comparisons below also show that it adds no newline.
std::string Format(const InputLine& line) {
    std::string text;
    AppendInputLine(line, text);
    return text;
}

// These lines are in the writer's own form: frame first, no spaces, whole coordinates with ".0".
// They include the limits, such as frame 100000000, finger 31 and y 100000.0, and numbers that are
// hard to print: 1919.8999999761581 needs double precision, 0.00001 stays in plain decimals and
// 1e-300 keeps its exponent.
TEST(InputLine, WrittenLinesReadBackAsTheSameText) {
    const char* const lines[] = {
        R"({"frame":120,"finger":0,"phase":"began","x":540.0,"y":1500.0})",
        R"({"frame":121,"finger":3,"phase":"moved","x":12.25,"y":1919.8999999761581})",
        R"({"frame":122,"finger":31,"phase":"stationary","x":0.0,"y":0.0})",
        R"({"frame":123,"finger":1,"phase":"ended","x":-20.5,"y":2000.0})",  // past the edges
        R"({"frame":124,"finger":2,"phase":"canceled","x":0.00001,"y":100000.0})",
        R"({"frame":300,"key":"K"})",
        R"({"frame":100000000,"key":"Digit0"})",
        R"({"frame":1,"key":"Escape"})",
        R"({"frame":2,"finger":0,"phase":"moved","x":1e-300,"y":0.0})",
    };
    // Comparing text instead of fields catches a lost digit as well as a change in the written
    // format, which would alter recordings even if they still parsed.
    for (const char* text : lines) {
        std::string error;
        std::optional<InputLine> line = ParseInputLine(text, error);
        ASSERT_TRUE(line) << text << ": " << error;
        EXPECT_EQ(Format(*line), text);
    }
}

// The parser accepts more than the writer produces. Here y comes first and x is the integer 540,
// yet the line is written back in the fixed order with 540.0 and 3.0.
TEST(InputLine, FieldsAreReadWhateverTheirOrderAndSpacing) {
    std::string error;
    auto touch = ParseInputLine(
        R"( { "y" : 3, "x" : 540, "phase" : "moved", "finger" : 2, "frame" : 7 } )", error);
    ASSERT_TRUE(touch) << error;
    EXPECT_EQ(touch->frame, 7);
    EXPECT_EQ(touch->finger, 2);
    EXPECT_EQ(touch->phase, TouchPhase::Moved);
    EXPECT_EQ(touch->x, 540.0);
    EXPECT_EQ(touch->y, 3.0);
    // An unset key is what tells a touch line from a key line.
    EXPECT_FALSE(touch->key);
    EXPECT_EQ(Format(*touch), R"({"frame":7,"finger":2,"phase":"moved","x":540.0,"y":3.0})");

    auto key = ParseInputLine(R"({"key":"L","frame":9})", error);
    ASSERT_TRUE(key) << error;
    EXPECT_EQ(key->key, Key::L);
    EXPECT_EQ(key->frame, 9);
}

// The field set depends on the kind of line, so "finger" beside "key" is an unknown field. Whole
// numbers must be written as integers: 120.0 is refused as a frame although its value is whole.
// 18446744073709551615 is the largest unsigned 64-bit value and would turn into -1 if it were cast
// to a signed type before the range check. A coordinate of 100001 is out of range and gets the
// "must be a number" reason, while 1e999 overflows a double and fails as JSON.
TEST(InputLine, BadLinesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The cases keep c_str() pointers into these two strings, so both must outlive the table and
    // stay unchanged.
    const std::string frameRange = R"("frame" must be a whole number from 1 to 100000000)";
    const std::string fingerRange = R"("finger" must be a whole number from 0 to 31)";
    const Case cases[] = {
        {"", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {"null", "not a JSON object"},
        {R"("frame")", "not a JSON object"},
        {R"({"frame":1,"finger":0,"phase":"began","x":1,"y":2)", "not a JSON object"},
        {R"({"frame":1,"finger":0,"phase":"began","x":NaN,"y":2})", "not a JSON object"},
        {R"({"frame":1,"finger":0,"phase":"began","x":1,"y":2} {})", "not a JSON object"},
        {"{}", R"(missing "frame")"},
        {R"({"frame":0,"finger":0,"phase":"began","x":1,"y":2})", frameRange.c_str()},
        {R"({"frame":-3,"finger":0,"phase":"began","x":1,"y":2})", frameRange.c_str()},
        {R"({"frame":1.5,"finger":0,"phase":"began","x":1,"y":2})", frameRange.c_str()},
        {R"({"frame":120.0,"finger":0,"phase":"began","x":1,"y":2})", frameRange.c_str()},
        {R"({"frame":"7","finger":0,"phase":"began","x":1,"y":2})", frameRange.c_str()},
        {R"({"frame":100000001,"finger":0,"phase":"began","x":1,"y":2})", frameRange.c_str()},
        {R"({"frame":18446744073709551615,"key":"K"})", frameRange.c_str()},
        {R"({"frame":1e20,"key":"K"})", frameRange.c_str()},
        {R"({"frame":99999999999999999999999,"key":"K"})", frameRange.c_str()},
        {R"({"frame":1,"finger":-1,"phase":"began","x":1,"y":2})", fingerRange.c_str()},
        {R"({"frame":1,"finger":32,"phase":"began","x":1,"y":2})", fingerRange.c_str()},
        {R"({"frame":1,"finger":0.5,"phase":"began","x":1,"y":2})", fingerRange.c_str()},
        {R"({"frame":1,"phase":"began","x":1,"y":2})", R"(missing "finger")"},
        {R"({"frame":1,"finger":0,"phase":"jump","x":1,"y":2})", R"(unknown phase "jump")"},
        {R"({"frame":1,"finger":0,"phase":"Began","x":1,"y":2})", R"(unknown phase "Began")"},
        {R"({"frame":1,"finger":0,"phase":3,"x":1,"y":2})", R"("phase" must be a string)"},
        {R"({"frame":1,"finger":0,"x":1,"y":2})", R"(missing "phase")"},
        {R"({"frame":1,"finger":0,"phase":"began","x":"540","y":2})", R"("x" must be a number)"},
        {R"({"frame":1,"finger":0,"phase":"began","x":100001,"y":2})", R"("x" must be a number)"},
        {R"({"frame":1,"finger":0,"phase":"began","x":1,"y":-1e6})", R"("y" must be a number)"},
        {R"({"frame":1,"finger":0,"phase":"began","x":1,"y":1e999})", "not a JSON object"},
        {R"({"frame":1,"finger":0,"phase":"began","x":1,"y":null})", R"("y" must be a number)"},
        {R"({"frame":1,"finger":0,"phase":"began","x":1})", R"(missing "y")"},
        {R"({"frame":1,"finger":0,"phase":"began","x":1,"y":2,"pressure":1})",
         R"(unknown field "pressure")"},
        {R"({"frame":1,"key":"k"})", R"(unknown key "k")"},
        {R"({"frame":1,"key":"Count"})", R"(unknown key "Count")"},
        {R"({"frame":1,"key":11})", R"("key" must be a string)"},
        {R"({"frame":1,"key":"K","finger":0})", R"(unknown field "finger")"},
        {R"({"key":"K"})", R"(missing "frame")"},
        {R"({"frame":1,"finger":0,"phase":"began","x":1,"y":2,"x":3})",
         R"(field "x" appears twice)"},
        {R"({"frame":1,"key":"K","frame":2})", R"(field "frame" appears twice)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputLine(c.text, error)) << c.text;
        // The reason may stand anywhere in the message, so the parser can add detail around it
        // without breaking a case.
        EXPECT_NE(error.find(c.reason), std::string::npos)
            << c.text << "\n  said: " << error << "\n  expected: " << c.reason;
    }
}

TEST(ReplayFile, ReadsEveryLineAndNamesTheFirstBadOne) {
    engine::ScratchDir dir;
    // Exactly 54 characters long; the 5054 expected for long.jsonl is this plus 5000 spaces.
    const std::string good = R"({"frame":2,"finger":0,"phase":"began","x":1.0,"y":2.0})";
    // Covers a Windows line ending, an empty line, a line of spaces and two lines sharing frame 2,
    // all of which are accepted.
    dir.Write("ok.jsonl", good + "\r\n\n   \n" + R"({"frame":2,"key":"K"})" + "\n" +
                              R"({"frame":5,"finger":0,"phase":"ended","x":1.0,"y":2.0})");
    std::string error;
    auto lines = ReadReplayFile((dir / "ok.jsonl").string(), error);
    ASSERT_TRUE(lines) << error;
    ASSERT_EQ(lines->size(), 3u) << "blank lines are skipped, the last needs no newline";
    EXPECT_EQ(lines->at(1).key, Key::K);
    EXPECT_EQ(lines->at(2).phase, TouchPhase::Ended);

    struct Case {
        const char* name;
        std::string text;
        std::string error;  // after the file's path
    };
    const Case cases[] = {
        {"back.jsonl", good + "\n" + R"({"frame":9,"key":"K"})" + "\n" + R"({"frame":4,"key":"K"})",
         ":3: frame 4 comes after frame 9"},
        {"blank.jsonl", "\n\n" + good + "\n{\n", ":4: not a JSON object"},
        {"first.jsonl", R"({"frame":1,"finger":0,"phase":"began","x":NaN,"y":2})",
         ":1: not a JSON object"},
        {"twice.jsonl", good + "\n" + R"({"frame":3,"key":"K","key":"L"})",
         ":2: field \"key\" appears twice"},
        {"long.jsonl", good + "\n" + good + std::string(5000, ' '),
         ":2: a line of 5054 characters; input lines are at most 1024"},
        {"endless.jsonl", good + "\n" + std::string(2'000'000, 'x'),
         ":2: a line of 2000000 characters"},
    };
    for (const Case& c : cases) {
        dir.Write(c.name, c.text);
        const std::string path = (dir / c.name).string();
        EXPECT_FALSE(ReadReplayFile(path, error)) << c.name;
        // Only the start of the message is compared, so endless.jsonl can leave out the wording
        // after the count. The same error string is reused for each case, so the reader has to
        // replace its old contents; appending would break this match.
        EXPECT_EQ(error.substr(0, path.size() + c.error.size()), path + c.error) << error;
    }
    EXPECT_FALSE(ReadReplayFile((dir / "missing.jsonl").string(), error));
    EXPECT_NE(error.find("cannot read the replay"), std::string::npos) << error;

    // Only a regular file of bounded size is read: a FIFO nobody writes to, a device that never
    // ends and a file past the cap are refused at once, without waiting or reading them whole.
    const std::string fifo = (dir / "fifo.jsonl").string();
    // Mode 0600 lets the owner read the FIFO, so the refusal can't be put down to missing
    // permission.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte past the cap and nothing but newlines: blank lines are skipped, so no single line
    // here could cause the refusal.
    std::string huge(engine::kMaxFileBytes + 1, '\n');
    dir.Write("huge.jsonl", huge);
    for (const std::string& path :
         {fifo, std::string("/dev/zero"), (dir / "huge.jsonl").string()}) {
        EXPECT_FALSE(ReadReplayFile(path, error)) << path;
        EXPECT_EQ(error.rfind("cannot read the replay " + path + ": ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace app
