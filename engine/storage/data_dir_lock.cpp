#include "engine/storage/data_dir_lock.hpp"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/open_regular.hpp"
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

DataDirLock::DataDirLock(const std::filesystem::path&) {}
DataDirLock::~DataDirLock() = default;

#else

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
    const std::string folder = dataDir.string();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        state_ = State::Unavailable;
        error_ = "cannot create the data folder " + folder + ": " + ec.message();
        return;
    }
    const std::filesystem::path file = dataDir / kFileName;
    // A FIFO or a link put in its place must neither hang the start nor create a file elsewhere.
    const posix::OpenedFile opened = posix::OpenRegular(file, O_RDWR | O_CREAT);
    if (opened.fd < 0) {
        state_ = State::Unavailable;
        error_ = "cannot open " + file.string() + ": " + opened.problem;
        return;
    }
    fd_ = opened.fd;
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return;
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::InUse;
        error_ = "the data folder " + folder + " is in use by another copy of the game";
    } else {
        state_ = State::Unavailable;
        error_ = "cannot lock " + file.string() + ": " + std::strerror(error);
    }
}

DataDirLock::~DataDirLock() {
    // Closing the file releases the lock; the file itself stays, as removing it would race
    // with a copy of the game that is just opening it.
    if (fd_ >= 0)
        ::close(fd_);
}

#endif  // __EMSCRIPTEN__

}  // namespace engine
