#pragma once
// The POSIX bodies of the file operations (file_io.hpp): native builds use them, and so do the
// browser build's tests under Node (the page itself has no file system).
#include <sys/types.h>

#include "engine/storage/file_io.hpp"

namespace engine::posix {

FileReadResult ReadFileBytes(const std::filesystem::path& path, Links links);
std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes);
std::optional<std::string> KeepAsBackup(const std::filesystem::path& file,
                                        const std::filesystem::path& backup,
                                        std::string_view bytes);
MoveAsideResult MoveFileAside(const std::filesystem::path& path);
MoveAsideResult CopyFileAside(const std::filesystem::path& path, std::string_view bytes);

// The read(2) that ReadFileBytes calls on this thread. Tests swap in one that fails (EIO) or
// never ends, which real disks do too rarely to test against. Returns the one it replaces.
using ReadCall = ssize_t (*)(int fd, void* buffer, std::size_t size);
ReadCall SetReadCall(ReadCall call);

}  // namespace engine::posix
