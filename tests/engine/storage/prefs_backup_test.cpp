// The store's backup: the file a save replaces is kept as prefs.json.bak, and a main file that
// cannot be parsed costs at most the last save. Play starts fresh (and says so) only when
// neither file can be used.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

namespace engine {
namespace {

const std::string kFive = R"({"ints": {"Level": 5}, "floats": {}, "strings": {}})";
const std::string kSix = R"({"ints": {"Level": 6}, "floats": {}, "strings": {}})";

// Two saves: the main file holds Level 6, its backup Level 5.
void SaveFiveThenSix(const ScratchDir& dir) {
    PrefsStore store(dir.Path());
    store.SetInt("Level", 5);
    ASSERT_TRUE(store.Save());
    store.SetInt("Level", 6);
    ASSERT_TRUE(store.Save());
}

std::vector<std::string> CorruptCopies(const ScratchDir& dir) {
    std::vector<std::string> found;
    for (const std::string& name : dir.Names())
        if (name.find(".corrupt-") != std::string::npos)
            found.push_back(name);
    return found;
}

TEST(PrefsBackupTest, EachSaveKeepsTheFileItReplaces) {
    ScratchDir dir;
    SaveFiveThenSix(dir);
    EXPECT_EQ(dir.Read("prefs.json"), kSix);
    EXPECT_EQ(dir.Read("prefs.json.bak"), kFive);
    // A save that changes nothing leaves the backup one step behind, not equal to the main file.
    {
        PrefsStore store(dir.Path());
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(dir.Read("prefs.json.bak"), kFive);
    // Two files are the whole of it: no temporary files or links are left about.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prefs.json", "prefs.json.bak"}));
}

TEST(PrefsBackupTest, AMainFileThatCannotBeParsedFallsBackToTheBackup) {
    // One bad token anywhere makes the whole text unreadable as JSON.
    const std::vector<std::string> damaged = {
        R"({"ints": {"Level": 6}, "floats": {"Volume": NaN}, "strings": {}})",
        R"({"ints": {"Level": 6}, "floats": {"Volume": Infinity}, "strings": {}})",
        R"({"ints": {"Level": 6}, "floats": {"Volume": -Infinity}, "strings": {}})",
        R"({"ints": {"Level": 6}, "floats": {}, "strings": {"Name": "\udc00"}})",
        R"({"ints": {"Level": 6}, "floats": {}, "strings": {})",
        "",
    };
    for (const std::string& bytes : damaged) {
        ScratchDir dir;
        SaveFiveThenSix(dir);
        dir.Write("prefs.json", bytes);
        LogCapture log;
        {
            PrefsStore store(dir.Path());
            EXPECT_EQ(store.GetInt("Level", 1), 5) << bytes;
            EXPECT_FALSE(store.StartedFresh()) << bytes;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, (dir / "prefs.json.bak").string()))
                << bytes;
            const auto copies = CorruptCopies(dir);
            ASSERT_EQ(copies.size(), 1u) << bytes;
            EXPECT_EQ(dir.Read(copies[0]), bytes);
            // Restored to the main file at the next save, even with nothing changed.
            EXPECT_TRUE(store.HasUnsavedChanges()) << bytes;
        }
        EXPECT_EQ(dir.Read("prefs.json"), kFive) << bytes;
        EXPECT_EQ(dir.Read("prefs.json.bak"), kFive) << bytes;
    }
}

TEST(PrefsBackupTest, ALeftOutEmptySectionIsNoDamage) {
    for (const std::string& bytes : {std::string(R"({"ints": {"Level": 6}, "floats": {}})"),
                                     std::string(R"({"ints": {"Level": 6}})")}) {
        ScratchDir dir;
        dir.Write("prefs.json", bytes);
        LogCapture log;
        PrefsStore store(dir.Path());
        EXPECT_EQ(store.GetInt("Level", 1), 6) << bytes;
        EXPECT_TRUE(log.Entries().empty()) << bytes;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.json"});
    }
}

TEST(PrefsBackupTest, OnlyWithNeitherFileUsablePlayStartsFreshAndSaysSo) {
    struct Case {
        const char* name;
        const char* main;    // nullptr: no file
        const char* backup;  // nullptr: no file
        bool fresh;
        int level;
        std::size_t copies;
    };
    const std::vector<Case> cases = {
        {"first run", nullptr, nullptr, false, 1, 0},
        {"main damaged, no backup", "{", nullptr, true, 1, 1},
        {"both damaged", "{", "[", true, 1, 2},
        {"main gone, backup good", nullptr, kFive.c_str(), false, 5, 0},
        {"main gone, backup damaged", nullptr, "[", true, 1, 1},
        {"main good, backup damaged", kSix.c_str(), "[", false, 6, 0},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        if (c.main)
            dir.Write("prefs.json", c.main);
        if (c.backup)
            dir.Write("prefs.json.bak", c.backup);
        LogCapture log;
        PrefsStore store(dir.Path());
        EXPECT_EQ(store.StartedFresh(), c.fresh) << c.name;
        EXPECT_EQ(store.GetInt("Level", 1), c.level) << c.name;
        EXPECT_EQ(CorruptCopies(dir).size(), c.copies) << c.name;
        if (c.fresh) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "starting with empty prefs")) << c.name;
        }
        // A fresh start's first save has nothing good to back up; the damaged copies stay.
        store.SetInt("Level", 2);
        ASSERT_TRUE(store.Save()) << c.name;
        EXPECT_EQ(CorruptCopies(dir).size(), c.copies) << c.name;
    }
}

}  // namespace
}  // namespace engine
