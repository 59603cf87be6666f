#include "engine/storage/file_io_posix.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine::posix {
namespace {

std::string Describe(std::string_view what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes a rename inside `folder` survive a power cut.
std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Describe("cannot open folder", folder, errno);
    std::optional<std::string> error;
    if (::fsync(fd) != 0)
        error = Describe("cannot sync folder", folder, errno);
    ::close(fd);
    return error;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool PathTaken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

FileReadResult ReadFileBytes(const std::filesystem::path& path) {
    FileReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            result.status = FileReadResult::Status::Failed;
            result.error = Describe("cannot open", path, errno);
        }
        return result;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            result.bytes.append(buffer, static_cast<size_t>(got));
        } else if (got == 0) {
            result.status = FileReadResult::Status::Ok;
            break;
        } else if (errno != EINTR) {
            result.status = FileReadResult::Status::Failed;
            result.error = Describe("cannot read", path, errno);
            result.bytes.clear();
            break;
        }
    }
    ::close(fd);
    return result;
}

std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot create folder " + folder.string() + ": " + ec.message();

    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Describe("cannot create", temp, errno);
    std::optional<std::string> error;
    if (!WriteAll(fd, bytes)) {
        error = Describe("cannot write", temp, errno);
    } else if (::fsync(fd) != 0) {
        error = Describe("cannot sync", temp, errno);
    }
    if (::close(fd) != 0 && !error)
        error = Describe("cannot close", temp, errno);
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0)
        error = Describe("cannot replace", path, errno);
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    return SyncFolder(folder);
}

MoveAsideResult MoveFileAside(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    for (int n = 2; PathTaken(aside); ++n)
        aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return {{}, Describe("cannot move aside", path, errno)};
    return {aside, std::nullopt};
}

}  // namespace engine::posix
