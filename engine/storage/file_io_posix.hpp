#pragma once
// The POSIX bodies of the file operations (file_io.hpp). Native builds use them directly; the
// browser build falls back to them when the page has no storage of its own (tests under Node).
#include "engine/storage/file_io.hpp"

namespace engine::posix {

FileReadResult ReadFileBytes(const std::filesystem::path& path);
std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes);
MoveAsideResult MoveFileAside(const std::filesystem::path& path);

}  // namespace engine::posix
