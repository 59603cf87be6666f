// The data folder's lock, within one process and across processes. Native only: the browser
// build takes no lock.
#include "engine/storage/data_dir_lock.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/engine/storage/fifo_with_deadline.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

namespace engine {
namespace {

using State = DataDirLock::State;

// The state a lock on `dir` gets in a forked child process.
State StateInChild(const std::filesystem::path& dir) {
    const pid_t child = ::fork();
    if (child == 0) {
        const DataDirLock lock(dir);
        ::_exit(static_cast<int>(lock.state()));
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<State>(WEXITSTATUS(status));
}

TEST(DataDirLockTest, OneHolderPerFolderInThisProcessAndOthers) {
    ScratchDir dir;
    const auto data = dir / "data";
    {
        const DataDirLock first(data);
        EXPECT_EQ(first.state(), State::Held) << first.error();
        EXPECT_TRUE(std::filesystem::exists(data / DataDirLock::kFileName));

        const DataDirLock second(data);
        EXPECT_EQ(second.state(), State::InUse);
        EXPECT_NE(second.error().find(data.string()), std::string::npos) << second.error();
        EXPECT_NE(second.error().find("in use"), std::string::npos) << second.error();
        EXPECT_EQ(StateInChild(data), State::InUse);

        ScratchDir other;
        EXPECT_EQ(StateInChild(other.Path()), State::Held) << "other folders are free";
    }
    // Released with its holder; the file stays for the next one.
    EXPECT_EQ(StateInChild(data), State::Held);
    const DataDirLock again(data);
    EXPECT_EQ(again.state(), State::Held);
}

TEST(DataDirLockTest, AFolderThatCannotHoldTheLockSaysWhy) {
    ScratchDir dir;
    const DataDirLock lock(dir.Uncreatable());
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_NE(lock.error().find((dir / "blocker").string()), std::string::npos) << lock.error();
}

// Neither a FIFO (opening it could wait for ever) nor a link (it would create or lock a file
// anywhere) is taken for the lock file; the message says what is there.
TEST(DataDirLockTest, ALockFileThatIsNoRegularFileIsRefusedAtOnce) {
    ScratchDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directory(data);
    const auto file = data / DataDirLock::kFileName;
    {
        FifoWithDeadline fifo(file);
        const DataDirLock lock(data);
        EXPECT_EQ(lock.state(), State::Unavailable);
        EXPECT_NE(lock.error().find("not a regular file (a FIFO)"), std::string::npos)
            << lock.error();
    }
    std::filesystem::remove(file);
    std::filesystem::create_symlink(dir / "elsewhere", file);
    const DataDirLock lock(data);
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_NE(lock.error().find("(a symbolic link)"), std::string::npos) << lock.error();
    EXPECT_NE(lock.error().find(file.string()), std::string::npos) << lock.error();
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere")) << "nothing made outside the folder";
}

}  // namespace
}  // namespace engine
