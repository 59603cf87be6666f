// The file operations on a POSIX file system: native builds, and the browser build's tests
// under Node.
#include "engine/storage/file_io_posix.hpp"

namespace engine {

FileReadResult ReadFileBytes(const std::filesystem::path& path, Links links) {
    return posix::ReadFileBytes(path, links);
}
std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes) {
    return posix::WriteFileDurably(path, bytes);
}
std::optional<std::string> KeepAsBackup(const std::filesystem::path& file,
                                        const std::filesystem::path& backup,
                                        std::string_view bytes) {
    return posix::KeepAsBackup(file, backup, bytes);
}
MoveAsideResult MoveFileAside(const std::filesystem::path& path) {
    return posix::MoveFileAside(path);
}
MoveAsideResult CopyFileAside(const std::filesystem::path& path, std::string_view bytes) {
    return posix::CopyFileAside(path, bytes);
}

}  // namespace engine
