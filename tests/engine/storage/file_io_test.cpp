/*
 * Checks that reading a file returns its whole content up to a size limit, and that anything
 * unsuitable is reported through a status and a message instead of being waited on.
 */
#include "engine/storage/file_io.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/storage/fifo_with_deadline.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

namespace engine {
namespace {

using Status = FileReadResult::Status;
constexpr std::size_t kLimit = kMaxFileBytes;

TEST(ReadFileBytes, ReadsWholeFilesUpToTheLimitAndRefusesOneByteMore) {
    ScratchDir dir;
    // Sizes on both sides of the limit: a file of exactly kLimit bytes is read whole, one byte
    // more fails with a message naming the limit. An empty file is a success with no bytes.
    const struct {
        std::size_t size;
        Status status;
    } cases[] = {{0, Status::Ok}, {kLimit, Status::Ok}, {kLimit + 1, Status::Failed}};
    for (const auto& c : cases) {
        const std::string bytes(c.size, 'x');
        dir.Write("f", bytes);
        const FileReadResult read = ReadFileBytes(dir / "f");
        EXPECT_EQ(read.status, c.status) << c.size;
        if (c.status == Status::Ok)
            EXPECT_EQ(read.bytes, bytes);
        else
            EXPECT_NE(read.error.find("limit of " + std::to_string(kLimit) + " bytes"),
                      std::string::npos)
                << read.error;
    }
}

TEST(ReadFileBytes, RefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
    ScratchDir dir;
    std::filesystem::create_directory(dir / "folder");
    std::vector<std::string> names = {"folder"};
#ifndef __EMSCRIPTEN__
    // Opening a FIFO for reading waits for a writer that never comes.
    FifoWithDeadline fifo(dir / "fifo");
    names.push_back("fifo");
#endif
    for (const std::string& name : names) {
        const FileReadResult read = ReadFileBytes(dir / name);
        EXPECT_EQ(read.status, Status::Failed) << name;
        EXPECT_NE(read.error.find("not a regular file"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(name), std::string::npos) << read.error;
    }
    // A path with nothing there gets a status of its own, so callers can tell a missing file from
    // an unreadable one.
    EXPECT_EQ(ReadFileBytes(dir / "absent").status, Status::Missing);
}

}  // namespace
}  // namespace engine
