#include "engine/storage/file_io_regular.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

FileReadResult Failure(const std::filesystem::path& path, const std::string& reason) {
    FileReadResult result;
    result.status = FileReadResult::Status::Failed;
    result.error = path.string() + ": " + reason;
    return result;
}

std::string TooLarge(std::size_t maxBytes) {
    return "larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

FileReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Looked at before opening: opening a FIFO waits for a writer, and opening a device may act.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        return Failure(path, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode))
        return Failure(path, "not a regular file");
    // Non-blocking, and checked again on the open file, in case the path was swapped meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? FileReadResult{} : Failure(path, std::strerror(errno));
    FileReadResult result;
    if (::fstat(fd, &info) != 0) {
        result = Failure(path, std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result = Failure(path, "not a regular file");
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result = Failure(path, TooLarge(maxBytes));
    } else {
        // The file may grow while it is read: one byte past the limit is enough to know.
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = Failure(path, std::strerror(errno));
                break;
            }
            if (n == 0) {
                result.status = FileReadResult::Status::Ok;
                break;
            }
            result.bytes.append(buffer, static_cast<std::size_t>(n));
            if (result.bytes.size() > maxBytes) {
                result = Failure(path, TooLarge(maxBytes));
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

}  // namespace engine
