/*
 * Opens a path, then checks the descriptor it got rather than the path, so a swap in between
 * changes nothing. Each failure returns fd -1 with a text from strerror or NotRegular.
 */
#include "engine/storage/open_regular.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::posix {

std::string NotRegular(mode_t mode) {
    const char* kind = "an unusual file";
    if (S_ISDIR(mode))
        kind = "a folder";
    else if (S_ISFIFO(mode))
        kind = "a FIFO";
    else if (S_ISLNK(mode))
        kind = "a symbolic link";
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = "a device";
    else if (S_ISSOCK(mode))
        kind = "a socket";
    return std::string("not a regular file (") + kind + ")";
}

OpenedFile OpenRegular(const std::filesystem::path& path, int flags, mode_t mode) {
    OpenedFile opened;
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Saved at once, since lstat below may overwrite errno.
        opened.error = errno;
        // O_NOFOLLOW reports a link at the end of the path as ELOOP, and a FIFO without a
        // reader refuses a writer with ENXIO: say what is there instead.
        struct stat info {};
        // lstat looks at a link itself, where stat would describe its target. ENOENT skips this,
        // so a missing file keeps its error code.
        if (opened.error != ENOENT && ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            opened.error = 0;
            opened.problem = NotRegular(info.st_mode);
        } else {
            opened.problem = std::strerror(opened.error);
        }
        return opened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        opened.problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        opened.problem = NotRegular(info.st_mode);
    } else {
        // Only here does the descriptor pass to the caller, who must close it; the other branches
        // fall through to close.
        opened.fd = fd;
        return opened;
    }
    ::close(fd);
    return opened;
}

}  // namespace engine::posix
