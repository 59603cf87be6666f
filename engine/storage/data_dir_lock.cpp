#include "engine/storage/data_dir_lock.hpp"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ < 0) {
        state_ = State::Unavailable;
        error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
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
