/*
 * Drives PrefsStore through files in a scratch folder: a test saves or plants a prefs.json, opens
 * a store on it, and judges by the values read, the captured log, and the names and bytes left
 * behind. Reloads mostly go through a second store object, so the values come from the file and
 * not from memory. Scopes matter: a store's destructor tries to save what is unsaved, and a
 * LogCapture must be alive before the store whose messages it is to catch. Read faults are
 * produced by swapping the read call for one scope.
 */
#include "engine/storage/prefs_store.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/storage/file_io_posix.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

namespace {
// The web toolchain's library has no std::bit_cast yet.
std::uint32_t Bits(float f) {
    // memcpy copies the bytes without breaking the aliasing rules, as a pointer cast would. It
    // tells apart values that compare equal: -0.0f gives 0x80000000 and 0.0f gives 0.
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

namespace engine {
namespace {

using namespace std::string_literals;

TEST(PrefsStoreTest, EveryKindRoundTripsThroughTheFile) {
    // Keys must differ across all three tables, because setting a key as another kind replaces the
    // earlier entry. The empty key is an ordinary key.
    const std::vector<std::pair<std::string, std::int32_t>> ints = {
        {"Level", 2},
        {"Min", std::numeric_limits<std::int32_t>::min()},
        {"Max", std::numeric_limits<std::int32_t>::max()},
        {"", -1},
        {"key \"with\" quotes", 7},
        {"cl\u00e9 \u2603", 8},
    };
    // These need enough digits in the file to come back exactly; nine significant digits identify
    // any 32-bit float. The smallest one is subnormal, so a reader that flushes such values to
    // zero would fail here.
    const std::vector<std::pair<std::string, float>> floats = {
        {"Tenth", 0.1f},
        {"NegativeZero", -0.0f},
        {"Whole", 3.0f},
        {"Largest", std::numeric_limits<float>::max()},
        {"Lowest", std::numeric_limits<float>::lowest()},
        {"Smallest", std::numeric_limits<float>::denorm_min()},
        {"Odd", 123456.789f},
    };
    // The s suffix builds a std::string from the literal's full length. Without it "before\0after"
    // would end at the NUL and the case would test only "before".
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"Quotes", R"(say "hi" \ back\slash)"},
        {"Unicode", "\u00e9t\u00e9 \u65e5\u672c \U0001F9F1"},
        {"Lines", "one\ntwo\r\n\tthree"},
        {"Controls", "\x01\x1f\x7f"},
        {"Nul", "before\0after"s},
        {"Empty", ""},
    };
    ScratchDir dir;
    {
        PrefsStore store(dir.Path());
        for (const auto& [key, value] : ints)
            store.SetInt(key, value);
        for (const auto& [key, value] : floats)
            store.SetFloat(key, value);
        for (const auto& [key, value] : strings)
            store.SetString(key, value);
        ASSERT_TRUE(store.Save());
    }
    // Starts after the first store is gone, so an empty log speaks for the reload alone.
    LogCapture log;
    PrefsStore loaded(dir.Path());
    EXPECT_TRUE(log.Entries().empty());
    // The defaults in these loops (0, 1.0f and "?") equal none of the stored values, so a lost key
    // cannot pass as a good read.
    for (const auto& [key, value] : ints)
        EXPECT_EQ(loaded.GetInt(key, 0), value) << key;
    for (const auto& [key, value] : floats) {
        // Bitwise, so -0 and the last digit of every float count.
        EXPECT_EQ(Bits(loaded.GetFloat(key, 1.0f)), Bits(value)) << key;
    }
    for (const auto& [key, value] : strings)
        EXPECT_EQ(loaded.GetString(key, "?"), value) << key;
}

TEST(PrefsStoreTest, WritesTheExactFileFormat) {
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> fill;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"empty", [](PrefsStore&) {}, R"({"ints": {}, "floats": {}, "strings": {}})"},
        {"one of each",
         [](PrefsStore& s) {
             s.SetInt("Level", 2);
             s.SetString("0EverPlayed", "0EverPlayed");
         },
         R"({"ints": {"Level": 2}, "floats": {}, "strings": {"0EverPlayed": "0EverPlayed"}})"},
        {"sorted keys, floats always look like floats",
         [](PrefsStore& s) {
             // Set in the order b, a, so that the expected a, b can come only from sorting.
             s.SetInt("b", 1);
             s.SetInt("a", -3);
             s.SetFloat("Volume", 0.5f);
             s.SetFloat("Tenth", 0.1f);
             // A whole float gets ".0" in the file; a bare 2 would look like an int to whoever
             // reads the text. 1e+10 is left without it, as the exponent already marks it as a
             // float.
             s.SetFloat("Whole", 2.0f);
             s.SetFloat("Zero", -0.0f);
             s.SetFloat("Big", 1e10f);
         },
         R"({"ints": {"a": -3, "b": 1}, "floats": {"Big": 1e+10, "Tenth": 0.100000001, )"
         R"("Volume": 0.5, "Whole": 2.0, "Zero": -0.0}, "strings": {}})"},
        {"escaped strings", [](PrefsStore& s) { s.SetString("q\"k", "a\nb\x01\u00e9"); },
         "{\"ints\": {}, \"floats\": {}, \"strings\": {\"q\\\"k\": \"a\\nb\\u0001\u00e9\"}}"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        PrefsStore store(dir.Path());
        c.fill(store);
        // The "empty" case has changed nothing and has no file yet, but an explicit Save still
        // writes one with all three sections.
        ASSERT_TRUE(store.Save()) << c.name;
        EXPECT_EQ(dir.Read("prefs.json"), c.expected) << c.name;
    }
}

TEST(PrefsStoreTest, KeyHoldsOneKindAndOtherKindsReadAsDefault) {
    PrefsStore store;
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_EQ(store.GetInt("k", 5), 5);

    store.SetInt("k", 1);
    // Replaces the int instead of standing beside it. One key in two sections would be dropped as
    // damage at the next load.
    store.SetString("k", "text");
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetString("k", "-"), "text");
    // The caller's default comes back, neither the replaced 1 nor a conversion of the text.
    EXPECT_EQ(store.GetInt("k", 7), 7);
    EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);

    store.SetFloat("k", 2.5f);
    EXPECT_EQ(store.GetFloat("k", 0.0f), 2.5f);
    EXPECT_EQ(store.GetString("k", "-"), "-");
}

TEST(PrefsStoreTest, DeletesReachTheFileOnSave) {
    ScratchDir dir;
    {
        PrefsStore store(dir.Path());
        store.SetInt("Keep", 1);
        store.SetInt("Drop", 2);
        store.SetString("Also", "x");
        ASSERT_TRUE(store.Save());
        // Drop is already on disk from the first save, so this checks that the second save removes
        // it and not merely that it was never written.
        store.DeleteKey("Drop");
        store.DeleteKey("NeverThere");
        ASSERT_TRUE(store.Save());
    }
    PrefsStore afterDelete(dir.Path());
    EXPECT_TRUE(afterDelete.HasKey("Keep"));
    EXPECT_FALSE(afterDelete.HasKey("Drop"));
    // Clears the entries but not the file: the save after it writes three empty sections.
    afterDelete.DeleteAll();
    ASSERT_TRUE(afterDelete.Save());
    EXPECT_EQ(dir.Read("prefs.json"), R"({"ints": {}, "floats": {}, "strings": {}})");
}

TEST(PrefsStoreTest, WritesStayInMemoryUntilSaveOrShutdown) {
    ScratchDir dir;
    // Two folder levels are missing, so Save has to create the whole chain.
    const auto data = dir / "nested" / "data";
    {
        PrefsStore store(data);
        EXPECT_FALSE(std::filesystem::exists(data)) << "opening must not create anything";
        store.SetInt("Level", 3);
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));
        ASSERT_TRUE(store.Save());
        store.SetInt("Level", 4);
        // A second store on the same folder sees what is on disk, 3, while the first still holds 4
        // in memory.
        EXPECT_EQ(PrefsStore(data).GetInt("Level", 0), 3);
    }
    // The destructor saved the unsaved write.
    EXPECT_EQ(PrefsStore(data).GetInt("Level", 0), 4);
}

TEST(PrefsStoreTest, RefusesValuesTheFileCouldNotHold) {
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> write;
    };
    // JSON has no spelling for NaN or infinity. The bad byte sequences fail in different ways: C0
    // AF spells "/" in two bytes where one is required, ED A0 80 encodes the surrogate U+D800, and
    // E2 9C is a three-byte character lacking its last byte.
    const std::vector<Case> cases = {
        {"NaN", [](PrefsStore& s) { s.SetFloat("k", std::nanf("")); }},
        {"infinity", [](PrefsStore& s) { s.SetFloat("k", INFINITY); }},
        {"value not UTF-8", [](PrefsStore& s) { s.SetString("k", "ok\xff"); }},
        {"overlong UTF-8", [](PrefsStore& s) { s.SetString("k", "\xc0\xaf"); }},
        {"surrogate", [](PrefsStore& s) { s.SetString("k", "\xed\xa0\x80"); }},
        {"truncated UTF-8", [](PrefsStore& s) { s.SetString("k", "\xe2\x9c"); }},
        {"key not UTF-8", [](PrefsStore& s) { s.SetInt("k\x80", 1); }},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        PrefsStore store(dir.Path());
        // Gives the refused write something to spoil: the old 9 must survive in memory and in the
        // file. In the last case the bad key is a different key from "k", so there the warning is
        // the telling check.
        store.SetInt("k", 9);
        LogCapture log;
        c.write(store);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused")) << c.name;
        EXPECT_EQ(store.GetInt("k", 0), 9) << c.name;
        ASSERT_TRUE(store.Save()) << c.name;
        EXPECT_EQ(PrefsStore(dir.Path()).GetInt("k", 0), 9) << c.name;
    }
}

TEST(PrefsStoreTest, DamagedFileIsMovedAsideAndPlayStartsEmpty) {
    struct Case {
        std::string bytes;
        const char* reason;  // expected in the warning
    };
    const std::string good = R"({"ints": {"Level": 2}, "floats": {}, "strings": {}})";
    // Faults in the frame of the file, which cost all of it, unlike a bad entry within a sound
    // section. The lone \xff sits in its own literal because a raw string does not process
    // escapes.
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {good.substr(0, good.size() / 2), "not valid JSON"},
        {"\xff\xfe{}", "not valid JSON"},
        {R"({"ints": {}, "floats": {}, "strings": {"s": ")"
         "\xff"
         R"("}})",
         "not valid JSON"},
        {R"([{"ints": {"Level": 2}}])", "top level is not an object"},
        {R"({"ints": {"Level": 2}, "floats": {}, "strings": {}, "ints": {}})",
         "section \"ints\" appears twice"},
        {R"({"ints": {"Level": 2}, "floats": {}, "strings": {}, "extra": {}})",
         "unexpected section \"extra\""},
        {R"({"ints": [2], "floats": {}, "strings": {}})", "section \"ints\" is not an object"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.Write("prefs.json", c.bytes);
        LogCapture log;
        PrefsStore store(dir.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, (dir / "prefs.json").string())) << c.bytes;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason)) << c.bytes;
        EXPECT_FALSE(store.HasKey("Level")) << c.bytes;
        EXPECT_TRUE(store.StartedFresh()) << "no backup to fall back to: " << c.bytes;

        const auto names = dir.Names();
        // One name means the file was moved, not copied: nothing is left at prefs.json until the
        // next save.
        ASSERT_EQ(names.size(), 1u) << c.bytes;
        EXPECT_TRUE(names[0].starts_with("prefs.json.corrupt-")) << names[0];
        EXPECT_EQ(dir.Read(names[0]), c.bytes);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, names[0])) << "warning names the aside file";

        // New progress starts a fresh file and leaves the casualty alone.
        store.SetInt("Level", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(dir.Read(names[0]), c.bytes);
        EXPECT_EQ(PrefsStore(dir.Path()).GetInt("Level", 0), 1);
    }
}

TEST(PrefsStoreTest, BadEntriesAreDroppedByNameAndTheRestIsKeptWithACopyAside) {
    struct Case {
        std::string bytes;
        std::vector<const char*> reasons;  // expected in the warning, one per dropped entry
        // A key given twice loses both values, since nothing tells which one is right. That holds
        // even if the two are equal (Name "a" twice) or one is unusable anyway: Level as int 1.5
        // and float 0.5 is reported as being in two sections.
        std::vector<std::string> dropped;
        std::vector<std::string> kept;
    };
    // The numbers sit just past the limits: 2147483648 is one above the largest 32-bit int and
    // -2147483649 one below the smallest. 3.4028236e38 fits a double but is beyond the largest
    // float, about 3.4028235e38, and would round to infinity.
    const std::vector<Case> cases = {
        {R"({"ints": {"Level": 2.5, "Coins": 7}, "floats": {}, "strings": {}})",
         {"\"Level\" is not a 32"},
         {"Level"},
         {"Coins"}},
        {R"({"ints": {"Level": 2147483648}, "floats": {}, "strings": {}})",
         {"is not a 32"},
         {"Level"},
         {}},
        {R"({"ints": {"Level": -2147483649}, "floats": {}, "strings": {}})",
         {"is not a 32"},
         {"Level"},
         {}},
        {R"({"ints": {"Level": "7", "Big": 1e10, "Coins": 7}, "floats": {}, "strings": {}})",
         {"\"Level\" is not a 32", "\"Big\" is not a 32"},
         {"Level", "Big"},
         {"Coins"}},
        {R"({"ints": {"Level": 2}, "floats": {"f": 3.4028236e38}, "strings": {}})",
         {"\"f\" is not a finite"},
         {"f"},
         {"Level"}},
        {R"({"ints": {"Level": 2}, "floats": {"f": true}, "strings": {}})",
         {"is not a finite"},
         {"f"},
         {"Level"}},
        {R"({"ints": {"Level": 2}, "floats": {}, "strings": {"s": 5}})",
         {"is not a string"},
         {"s"},
         {"Level"}},
        {R"({"ints": {"Level": 2, "Coins": 7}, "floats": {}, "strings": {"Level": "x"}})",
         {"\"Level\" appears in more than one section"},
         {"Level"},
         {"Coins"}},
        {R"({"ints": {"Level": 1.5, "Coins": 7}, "floats": {"Level": 0.5}, "strings": {}})",
         {"\"Level\" appears in more than one section"},
         {"Level"},
         {"Coins"}},
        // The parser alone would keep the last of the two.
        {R"({"ints": {"Level": 6, "Coins": 7, "Level": 1}, "floats": {}, "strings": {}})",
         {"\"ints\" entry \"Level\" appears twice"},
         {"Level"},
         {"Coins"}},
        {R"({"ints": {"Coins": 7}, "floats": {}, "strings": {"Name": "a", "Name": "a"}})",
         {"\"strings\" entry \"Name\" appears twice"},
         {"Name"},
         {"Coins"}},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.Write("prefs.json", c.bytes);
        LogCapture log;
        PrefsStore store(dir.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, (dir / "prefs.json").string())) << c.bytes;
        for (const char* reason : c.reasons)
            EXPECT_TRUE(log.Contains(LogLevel::Warning, reason)) << reason << " in " << c.bytes;
        for (const std::string& key : c.dropped)
            EXPECT_FALSE(store.HasKey(key)) << key << " in " << c.bytes;
        for (const std::string& key : c.kept)
            EXPECT_TRUE(store.HasKey(key)) << key << " in " << c.bytes;

        const auto names = dir.Names();
        // Here the damaged file is copied, not moved: prefs.json stays in place beside the copy
        // until the cleaned store is saved.
        ASSERT_EQ(names.size(), 2u) << c.bytes;
        EXPECT_EQ(names[0], "prefs.json");
        EXPECT_TRUE(names[1].starts_with("prefs.json.corrupt-")) << names[1];
        EXPECT_EQ(dir.Read(names[1]), c.bytes);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, names[1])) << "warning names the copy";
        EXPECT_TRUE(store.HasUnsavedChanges()) << "the cleaned store is yet to be written";

        // Progress goes on in the same file; the copy is left alone.
        store.SetInt("Level", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(dir.Read(names[1]), c.bytes);
        // A separate capture, so the warnings of the first load do not count. The saved file must
        // load without complaint, or the player would collect another copy at each start.
        LogCapture reload;
        PrefsStore reopened(dir.Path());
        EXPECT_TRUE(reload.Entries().empty()) << c.bytes;
        EXPECT_EQ(reopened.GetInt("Level", 0), 1);
        for (const std::string& key : c.kept)
            EXPECT_TRUE(reopened.HasKey(key)) << key << " in " << c.bytes;
    }
}

// Reads through a read(2) of the test's choosing, for one scope.
class ScopedReadCall {
  public:
    // SetReadCall hands back the call it replaces, and the destructor reinstalls it, so a failed
    // ASSERT that leaves the scope early cannot leak the fake into later tests. A null call means
    // the real read.
    explicit ScopedReadCall(posix::ReadCall call) : previous_(posix::SetReadCall(call)) {}
    ~ScopedReadCall() { posix::SetReadCall(previous_); }
    // A copy would restore the old call a second time, perhaps while another scope's call is in
    // force.
    ScopedReadCall(const ScopedReadCall&) = delete;
    ScopedReadCall& operator=(const ScopedReadCall&) = delete;

  private:
    posix::ReadCall previous_;
};

ssize_t FailWithIoError(int, void*, std::size_t) {
    // Follows the convention of read(2), -1 with the cause in errno, so the warning can be
    // expected to carry strerror(EIO).
    errno = EIO;
    return -1;
}

// A file that never ends, like a device or one another program keeps appending to.
ssize_t EndlessBytes(int, void* buffer, std::size_t size) {
    // Fills whatever buffer it is given and never returns 0, so the reader sees no end of file and
    // has to stop by its own count.
    std::memset(buffer, '{', size);
    return static_cast<ssize_t>(size);
}

TEST(PrefsStoreTest, FileThatCannotBeReadNowStaysInPlaceAndSavingIsOffForTheRun) {
    struct Case {
        const char* name;
        posix::ReadCall read;  // nullptr: the real one
        std::string bytes;
        const char* reason;  // expected in the warning
    };
    const std::string good = R"({"ints": {"Level": 2}, "floats": {}, "strings": {}})";
    // In the endless case the file on disk is small and good, so checking its size beforehand
    // would not help: the limit must also hold while reading. The third case is one byte over the
    // limit.
    const std::vector<Case> cases = {
        {"I/O error", FailWithIoError, good, std::strerror(EIO)},
        {"endless file", EndlessBytes, good, "larger than"},
        {"too large", nullptr, std::string(kMaxFileBytes + 1, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.Write("prefs.json", c.bytes);
        LogCapture log;
        {
            // Declared before the store and so destroyed after it: the store's last attempt to
            // save, in its destructor, still runs under the faked read.
            ScopedReadCall read(c.read);
            PrefsStore store(dir.Path());
            ASSERT_EQ(log.Entries().size(), 1u) << c.name;
            EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning) << c.name;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, (dir / "prefs.json").string())) << c.name;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason)) << c.name;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "saving nothing")) << c.name;

            store.SetInt("Level", 9);
            // The store could not load the old progress, so a save would replace it with little
            // more than this one entry. It has to fail for as long as the store lives.
            EXPECT_FALSE(store.Save()) << c.name;
            EXPECT_FALSE(store.SavePending()) << c.name;
        }
        // Counted after the block, so that the destructor's attempt is included.
        EXPECT_EQ(log.Entries().size(), 1u) << "said once, not at every save: " << c.name;
        // No aside copy, backup or temporary file: a file that cannot be read is not treated as
        // damaged.
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.json"}) << c.name;
        // Compared with == inside EXPECT_TRUE so that a failure does not print the oversized file.
        EXPECT_TRUE(dir.Read("prefs.json") == c.bytes) << c.name;
    }
    // Once the disk reads again, the progress is all there.
    ScratchDir dir;
    dir.Write("prefs.json", good);
    {
        LogCapture log;
        ScopedReadCall read(FailWithIoError);
        // Opened and destroyed in one statement, while reads still fail; neither step may touch
        // the file.
        PrefsStore{dir.Path()};
    }
    EXPECT_EQ(PrefsStore(dir.Path()).GetInt("Level", 0), 2);
}

TEST(PrefsStoreTest, AFailedSaveIsReportedOnceThoughShutdownTriesAgain) {
    ScratchDir dir;
    const auto data = dir.Uncreatable();
    LogCapture log;
    {
        PrefsStore store(data);
        store.SetInt("Level", 1);
        EXPECT_FALSE(store.Save());
        // The app's orderly shutdown, then the store's own last word.
        EXPECT_FALSE(store.SavePending());
        // A failed save leaves the change marked as unsaved. The destructor therefore has
        // something to try again, yet the log must still hold a single error.
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);

    // A new change is worth another try, and another report.
    PrefsStore store(data);
    store.SetInt("Level", 1);
    EXPECT_FALSE(store.SavePending());
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.SavePending());
    // One error from the block above, one for Level 1 and one for Level 2. A new change is what
    // allows a new report.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST(PrefsStoreTest, FolderWhereTheFileShouldBeIsLeftAlone) {
    ScratchDir dir;
    // Renaming works on folders too, so treating this one as a damaged file would carry off its
    // contents; the file inside shows that they stay.
    std::filesystem::create_directory(dir / "prefs.json");
    dir.Write("prefs.json/inside", "kept");
    LogCapture log;
    PrefsStore store(dir.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot read"));
    const auto names = dir.Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "prefs.json");
    EXPECT_EQ(dir.Read(names[0] + "/inside"), "kept");
}

TEST(PrefsStoreTest, EachDamagedFileGetsItsOwnAsideName) {
    ScratchDir dir;
    LogCapture log;
    dir.Write("prefs.json", "first");
    PrefsStore{dir.Path()};
    // The first store has moved its file aside, so the name is free again. The two opens are
    // moments apart, and an aside name built from a coarse clock alone could repeat and overwrite
    // the first casualty.
    dir.Write("prefs.json", "second");
    PrefsStore{dir.Path()};
    const auto names = dir.Names();
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::string> contents = {dir.Read(names[0]), dir.Read(names[1])};
    // The order of the names need not be the order in which the files were set aside, so the
    // contents are sorted before comparing.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST(PrefsStoreTest, MissingFileIsSilentAndSavesLeaveNoTempFiles) {
    ScratchDir dir;
    LogCapture log;
    PrefsStore store(dir.Path());
    // The first save has no file to replace, so the backup appears with the second. The third
    // shows that an existing backup is no obstacle.
    for (int i = 0; i < 3; ++i) {
        store.SetInt("Level", i);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prefs.json", "prefs.json.bak"}));
}

TEST(PrefsStoreTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    ScratchDir dir;
    LogCapture log;
    PrefsStore store(dir.Path());
    store.SetInt("Level", 1);
    ASSERT_TRUE(store.Save());
    // Taken after a good save, so there is an old file for the failing one to spare.
    const std::string before = dir.Read("prefs.json");

    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(dir / "prefs.json.tmp");
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (dir / "prefs.json.tmp").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Is a directory"));
    // New contents go to the temporary name first, so a failure there comes before prefs.json is
    // touched.
    EXPECT_EQ(dir.Read("prefs.json"), before);
}

TEST(PrefsStoreTest, SaveReportsAFolderThatCannotBeCreated) {
    ScratchDir dir;
    dir.Write("blocker", "a file, not a folder");
    LogCapture log;
    // A regular file as a parent makes creating the folder fail whatever rights the test runs
    // with, which removing write permission would not do for root.
    PrefsStore store(dir / "blocker" / "data");
    store.SetInt("Level", 1);
    EXPECT_FALSE(store.Save());
    // The blocker's path is a prefix of the data folder's, so this holds whichever of the two the
    // error names.
    EXPECT_TRUE(log.Contains(LogLevel::Error, (dir / "blocker").string()));
}

}  // namespace
}  // namespace engine
