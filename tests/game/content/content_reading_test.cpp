// Content that is hostile rather than mistaken: the loader must refuse it with a message, never
// crash, wait or read outside the content folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/fifo_with_deadline.hpp"
#include "tests/game/support/content_copy.hpp"

using ::testing::HasSubstr;
using ::testing::Not;

using game::content_test::ContentCopy;
using game::content_test::LoadError;

namespace {

// Replaces the first `from` in `file` with `to`, as text (JSON values cannot hold such numbers).
void ReplaceText(ContentCopy& copy, const std::string& file, const std::string& from,
                 const std::string& to) {
    std::string text = copy.Read(file);
    const std::size_t at = text.find(from);
    // A failed ASSERT leaves only this helper, and the test goes on with the file unchanged.
    // Without the check, replace would throw on npos.
    ASSERT_NE(at, std::string::npos) << from;
    copy.Write(file, text.replace(at, from.size(), to));
}

}  // namespace

TEST(ContentReading, NumbersNoTypeCanHoldNameTheirField) {
    // The third number is 3001 nines without an exponent, so an overflow is tried in its integer
    // form as well as in exponent form.
    for (const std::string& number :
         {std::string("1e400"), std::string("-1e400"), "9" + std::string(3000, '9')}) {
        ContentCopy copy;
        ReplaceText(copy, "config.json", "\"initialBalance\": 0", "\"initialBalance\": " + number);
        EXPECT_THAT(LoadError(copy),
                    HasSubstr("config.json: field \"balance.initialBalance\": number too large"));
    }
}

// These values are finite doubles, so they can be set through a JSON edit and they parse. They
// exceed the largest float, about 3.4e38, and 3.5e38 lies just past it. The refusal therefore has
// to come from where a float is read, not from the parser.
TEST(ContentReading, NumbersBeyondTheFloatRangeAreRefusedWhereFloatsAreRead) {
    const struct {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        const char* field;
    } cases[] = {
        {"levels/level_02.json", [](auto& j) { j["baseSpawnPoints"][0]["position"][1] = -1e39; },
         "baseSpawnPoints[0].position[1]"},
        {"layout.json", [](auto& j) { j["windows"]["victory"]["showDelay"] = 1e39; },
         "windows.victory.showDelay"},
        {"layout.json", [](auto& j) { j["places"]["balance"]["x"] = 3.5e38; }, "places.balance.x"},
        {"config.json", [](auto& j) { j["healthScale"][3] = 1e39; }, "healthScale[3]"},
    };
    for (const auto& c : cases) {
        ContentCopy copy;
        copy.Edit(c.file, c.change);
        const std::string error = LoadError(copy);
        EXPECT_THAT(error, HasSubstr(std::string(c.file) + ": field \"" + c.field + "\""));
        EXPECT_THAT(error, HasSubstr("fits a 32-bit float"));
    }
}

TEST(ContentReading, AWholeNumberPastTheSignedRangeIsReportedAsWritten) {
    ContentCopy copy;
    // 2^64 - 1 parses as an unsigned integer; forced into a signed 64-bit value it would appear as
    // -1. The range message has to show the digits as the file has them.
    copy.Edit("levels/level_01.json",
              [](auto& j) { j["maxBomberInLevel"] = 18446744073709551615ull; });
    EXPECT_THAT(LoadError(copy), HasSubstr("from 0 to 60, got 18446744073709551615"));
}

TEST(ContentReading, OnlyRegularFilesOfAFewMiBAreRead) {
    ContentCopy folder;
    folder.Remove("config.json");
    // A folder under the file's name does exist, so this reaches the check of the file type and
    // not the case of a missing file.
    std::filesystem::create_directory(folder / "config.json");
    EXPECT_THAT(LoadError(folder), HasSubstr("config.json: cannot be read: "));
    EXPECT_THAT(LoadError(folder), HasSubstr("not a regular file"));

#ifndef __EMSCRIPTEN__
    ContentCopy fifo;
    fifo.Remove("layout.json");
    {
        // A plain open of a FIFO for reading blocks until a writer comes, so a loader that opened
        // it like any file would wait here. The block keeps the helper alive for this one load
        // only.
        engine::FifoWithDeadline deadline(fifo / "layout.json");
        EXPECT_THAT(LoadError(fifo), HasSubstr("layout.json: cannot be read: "));
    }
#endif

    // Padding keeps the file valid JSON, so only its size can be the problem.
    ContentCopy big, justUnder;
    const std::string config = big.Read("config.json");
    // 4 << 20 is 4194304, so this copy ends up one byte over the limit. The other copy is padded
    // to exactly 4194304 bytes and must load without an error.
    big.Write("config.json", config + std::string((4 << 20) + 1 - config.size(), ' '));
    EXPECT_THAT(LoadError(big), HasSubstr("limit of 4194304 bytes"));
    justUnder.Write("config.json", config + std::string((4 << 20) - config.size(), ' '));
    EXPECT_EQ(LoadError(justUnder), "");
}

TEST(ContentReading, ALevelPathLeavingTheFolderIsRefusedBeforeAnythingIsOpened) {
    // A well-formed level outside the folder: only the path can be the reason to refuse it.
    engine::ScratchDir outside;
    ContentCopy copy;
    outside.Write("level.json", copy.Read("levels/level_01.json"));
    const std::string absolute = (outside / "level.json").string();
    // The way from the content root to the outside folder, which climbs with parent steps where
    // the absolute path names the target directly.
    const std::filesystem::path up = std::filesystem::relative(outside.Path(), copy.root());
    // In turn: an absolute path, one that climbs at once, one that first enters levels and then
    // climbs, and an empty one, which the same rule refuses. Each pass overwrites entry 4 of the
    // same copy.
    for (const std::string& path : {absolute, (up / "level.json").string(),
                                    "levels/../" + (up / "level.json").string(), std::string()}) {
        copy.Edit("catalogue.json", [&](auto& j) { j["levels"][4] = path; });
        const std::string error = LoadError(copy);
        EXPECT_THAT(error, HasSubstr(path + ": refused: a content path must stay inside")) << path;
        EXPECT_THAT(error, Not(HasSubstr("name"))) << error;  // nothing of the file's text
    }
}

TEST(ContentReading, MessagesQuotingFileTextEscapeUnprintableBytes) {
    ContentCopy named;
    // The name stays inside the folder, so it passes the path rule and is then reported as
    // missing. The message has to quote it, with the escape byte written out as the four
    // characters \x1b.
    named.Edit("catalogue.json", [](auto& j) { j["levels"][0] = "levels/\x1b[31mred.json"; });
    EXPECT_THAT(LoadError(named), HasSubstr("levels/\\x1b[31mred.json: missing"));

    ContentCopy raw;
    raw.Write("layout.json", "\x1b]0;title\x07\xff");
    const std::string error = LoadError(raw);
    EXPECT_THAT(error, HasSubstr("layout.json: not valid JSON"));
    // The escape byte opens a terminal sequence, the bell ends it, and 0xff never occurs in UTF-8;
    // none may reach the message raw.
    for (const char* byte : {"\x1b", "\x07", "\xff"})
        EXPECT_THAT(error, Not(HasSubstr(byte))) << error;
}
