#pragma once
// The few file operations saved data needs, kept behind plain functions so a web build can swap
// the POSIX bodies for its own. Error texts name the file and the OS reason.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileReadResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;  // when Ok
    std::string error;  // when Failed
};

FileReadResult ReadFileBytes(const std::filesystem::path& path);

// Replaces `path` so that after a crash or power cut it holds either the old or the new bytes,
// never a mix: writes `<path>.tmp` in the same folder, syncs it, renames it over `path` and syncs
// the folder. Creates missing folders. Returns an error message on failure.
std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes);

struct MoveAsideResult {
    std::filesystem::path aside;       // where the file now lives, on success
    std::optional<std::string> error;  // set on failure; the file is then left where it was
};

// Renames `path` to `<path>.corrupt-<UTC time>`, adding `-2`, `-3`... if that name is taken, so
// an earlier casualty is never overwritten.
MoveAsideResult MoveFileAside(const std::filesystem::path& path);

}  // namespace engine
