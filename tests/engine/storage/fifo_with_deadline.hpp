#pragma once
// A FIFO for a reader that must not wait on it. Should the reader wait after all, the alarm ends
// the test program after a few seconds instead of leaving it hanging.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

class FifoWithDeadline {
  public:
    explicit FifoWithDeadline(const std::filesystem::path& path, unsigned seconds = 10) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
        ::alarm(seconds);
    }
    ~FifoWithDeadline() { ::alarm(0); }
    FifoWithDeadline(const FifoWithDeadline&) = delete;
    FifoWithDeadline& operator=(const FifoWithDeadline&) = delete;
};

}  // namespace engine
