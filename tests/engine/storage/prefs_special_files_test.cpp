// What a prefs.json that is no ordinary file does to start-up: it must neither hang (a FIFO
// waits for a writer) nor read without end (a device), and it is left as it is. Native only:
// the browser's file system has no such files.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

namespace engine {
namespace {

// Turns a hang into a failure: the alarm ends the test process.
class HangGuard {
  public:
    HangGuard() { ::alarm(20); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

TEST(PrefsSpecialFileTest, IsLeftInPlaceAndSavingIsOff) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::filesystem::file_type type;  // of prefs.json itself, before and after
    };
    const std::vector<Case> cases = {
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         std::filesystem::file_type::fifo},
        {"link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         std::filesystem::file_type::symlink},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const auto file = dir / "prefs.json";
        c.make(file);
        LogCapture log;
        {
            HangGuard guard;
            PrefsStore store(dir.Path());
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot read " + file.string())) << c.name;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a regular file")) << c.name;
            store.SetInt("Level", 1);
            EXPECT_FALSE(store.Save()) << c.name;
        }
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.json"}) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), c.type) << c.name;
    }
}

// What stands at the names a save writes through must neither hang it (a FIFO) nor be
// followed out of the folder (a link): the save goes on and only the folder changes.
TEST(PrefsSpecialFileTest, WhatStandsAtTheTemporaryAndBackupNamesIsNeverWrittenThrough) {
    struct Case {
        const char* name;  // in the data folder
        bool fifo;         // else a link to ../victim
    };
    const std::vector<Case> cases = {
        {"prefs.json.tmp", true},      {"prefs.json.tmp", false}, {"prefs.json.bak.tmp", true},
        {"prefs.json.bak.tmp", false}, {"prefs.json.bak", false},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const auto data = dir / "data";
        std::filesystem::create_directory(data);
        dir.Write("victim", "not the game's");
        {
            PrefsStore first(data);
            first.SetInt("Level", 1);
            ASSERT_TRUE(first.Save()) << c.name;
        }
        if (c.fifo)
            ASSERT_EQ(::mkfifo((data / c.name).c_str(), 0644), 0);
        else
            std::filesystem::create_symlink("../victim", data / c.name);
        LogCapture log;
        {
            HangGuard guard;
            PrefsStore store(data);
            store.SetInt("Level", 2);
            EXPECT_TRUE(store.Save()) << c.name;
        }
        EXPECT_EQ(dir.Read("victim"), "not the game's") << c.name;
        EXPECT_EQ(PrefsStore(data).GetInt("Level", 0), 2) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(data / "prefs.json").type(),
                  std::filesystem::file_type::regular)
            << c.name;
    }
}

TEST(PrefsSpecialFileTest, AStoreThatIsALinkIsNotFollowed) {
    ScratchDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directory(data);
    const std::string victim = R"({"ints": {"Level": 9}, "floats": {}, "strings": {}})";
    dir.Write("victim", victim);
    std::filesystem::create_symlink("../victim", data / "prefs.json");
    LogCapture log;
    {
        PrefsStore store(data);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a regular file (a symbolic link)"));
        EXPECT_EQ(store.GetInt("Level", 1), 1);
        store.SetInt("Level", 2);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(dir.Read("victim"), victim);
    EXPECT_EQ(std::filesystem::symlink_status(data / "prefs.json").type(),
              std::filesystem::file_type::symlink);
}

}  // namespace
}  // namespace engine
