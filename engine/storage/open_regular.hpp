#pragma once
// Opening a file of the data folder so that nothing placed there can hang or trick the game: a
// FIFO does not wait for a peer, a symbolic link at the end of the path is not followed (it
// could point anywhere), and only a regular file is handed back.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace engine::posix {

struct OpenedFile {
    int fd = -1;          // a regular file, when >= 0
    int error = 0;        // errno of a failed open(2); 0 when it was refused as not regular
    std::string problem;  // when fd < 0: the OS reason, or "not a regular file (a FIFO)"
};

// open(2) with `flags` plus O_NOFOLLOW, O_NONBLOCK, O_NOCTTY and O_CLOEXEC, then a check that
// the file is a regular one (else it is closed again). O_NONBLOCK stays set; on a regular file
// it changes nothing.
OpenedFile OpenRegular(const std::filesystem::path& path, int flags, mode_t mode = 0644);

// "not a regular file (a FIFO)", naming the kind of `mode` (from stat).
std::string NotRegular(mode_t mode);

}  // namespace engine::posix
