#pragma once
// Reading a file whose path came from outside the program (a command line, authored data): only
// a regular file is read, so a FIFO, device or folder cannot block or flood the reader, and only
// up to a size the caller names.
#include <cstddef>
#include <filesystem>

#include "engine/storage/file_io.hpp"

namespace engine {

// Missing when nothing is at `path`; Failed, with the reason, when it is not a regular file, is
// larger than `maxBytes` or cannot be read.
FileReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
