#pragma once
// The few file operations saved data needs, kept behind plain functions so a web build can swap
// the POSIX bodies for its own. Error texts name the file and the OS reason.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// No saved or authored file of ours comes near this; anything larger is refused on reading, so
// an endless or runaway file cannot exhaust memory.
inline constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

struct FileReadResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;  // when Ok
    std::string error;  // when Failed: "cannot open|read <path>: <reason>"
};

// Reads regular files of at most kMaxFileBytes only. Anything else (a folder, a FIFO, a device,
// a file that keeps growing) fails without waiting or reading more than that, as does an I/O
// error; Failed says nothing about whether the file's contents are good.
// Links::Refuse also refuses a symbolic link at the end of the path (for the data folder, where
// a link could lead anywhere); authored content may be linked in.
enum class Links { Follow, Refuse };
FileReadResult ReadFileBytes(const std::filesystem::path& path, Links links = Links::Follow);

// Replaces `path` so that after a crash or power cut it holds either the old or the new bytes,
// never a mix: writes a new `<path>.tmp` in the same folder (removing whatever had that name, and
// following no link), syncs it, renames it over `path` (a link there is replaced, never
// followed) and syncs the folder. Creates missing folders. Returns an error message on failure.
std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes);

// Makes `backup` hold what `file` holds now, `bytes` (the caller's copy of it): by a hard link
// where the file system has them and `file` is still those bytes' size, so no data is written
// twice, else by writing `bytes` as WriteFileDurably does. The link's rename is made durable by
// the next WriteFileDurably in the same folder, which the caller does at once.
std::optional<std::string> KeepAsBackup(const std::filesystem::path& file,
                                        const std::filesystem::path& backup,
                                        std::string_view bytes);

struct MoveAsideResult {
    std::filesystem::path aside;       // where the file (or its copy) now lives, on success
    std::optional<std::string> error;  // set on failure; the file is then left where it was
};

// Renames `path` to `<path>.corrupt-<UTC time>`, adding `-2`, `-3`... if that name is taken, so
// an earlier casualty is never overwritten.
MoveAsideResult MoveFileAside(const std::filesystem::path& path);

// Writes `bytes` (what was read from `path`) durably under the name MoveFileAside would pick,
// leaving `path` itself alone.
MoveAsideResult CopyFileAside(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
