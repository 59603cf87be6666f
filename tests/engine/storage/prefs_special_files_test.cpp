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

}  // namespace
}  // namespace engine
