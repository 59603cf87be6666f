/*
 * Checks the order in which the data folder is chosen: a given path first, then the XDG folder,
 * then the home folder, and the working folder as a last resort with a warning.
 */
#include "engine/storage/data_dir.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

TEST(PrefsDataDirTest, PicksTheFirstUsableLocation) {
    using Path = std::filesystem::path;
    struct Case {
        std::optional<Path> override;
        const char* xdg;
        const char* home;
        Path expected;
    };
    // An empty override counts as none and a given relative one is kept, whereas an empty or
    // relative XDG value is passed over in favour of the home folder.
    const std::vector<Case> cases = {
        {Path("/tmp/mine"), "/xdg", "/home/p", "/tmp/mine"},
        {Path("relative/dir"), nullptr, nullptr, "relative/dir"},
        {Path(), "/xdg", "/home/p", "/xdg/block-bastion"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/block-bastion"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/block-bastion"},
        {std::nullopt, "xdg/relative", "/home/p", "/home/p/.local/share/block-bastion"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/block-bastion"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseDataDir(c.override, c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

TEST(PrefsDataDirTest, WithoutAnyLocationFallsBackToTheWorkingFolderWithAWarning) {
    LogCapture log;
    EXPECT_EQ(ChooseDataDir(std::nullopt, nullptr, ""), std::filesystem::path("block-bastion"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HOME"));
}

}  // namespace
}  // namespace engine
