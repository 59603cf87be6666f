#include "engine/storage/file_io_posix.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/storage/open_regular.hpp"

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
    // Spelled out: strftime would bring 6 KB of script into the web page for this one stamp.
    char text[80];  // room for any int in every field
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

bool PathTaken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    for (int n = 2; PathTaken(aside); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

thread_local ReadCall t_read = ::read;

std::string TooLarge() {
    return "larger than the limit of " + std::to_string(kMaxFileBytes) + " bytes";
}

// Why a file that opened cannot be read as a whole, or nothing when it can.
std::optional<std::string> RefuseToRead(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::strerror(errno);
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes)
        return TooLarge();
    return std::nullopt;
}

// Reads to the end, or fails once more than kMaxFileBytes have come (the file is still growing).
std::optional<std::string> ReadAll(int fd, std::string& bytes) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = t_read(fd, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<size_t>(got));
            if (bytes.size() > kMaxFileBytes)
                return TooLarge();
        } else if (got == 0) {
            return std::nullopt;
        } else if (errno != EINTR) {
            return std::strerror(errno);
        }
    }
}

}  // namespace

ReadCall SetReadCall(ReadCall call) {
    const ReadCall previous = t_read;
    t_read = call ? call : ::read;
    return previous;
}

FileReadResult ReadFileBytes(const std::filesystem::path& path, Links links) {
    FileReadResult result;
    int fd = -1;
    OpenedFile opened;
    if (links == Links::Refuse) {
        opened = OpenRegular(path, O_RDONLY);
        fd = opened.fd;
    } else {
        // Non-blocking, so a FIFO opens at once instead of waiting for a writer; the descriptor
        // is read only once it is known to be a regular file, where the flag changes nothing.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            opened.error = errno;
            opened.problem = std::strerror(errno);
        }
    }
    if (fd < 0) {
        // ENOTDIR: a folder on the way is a file, so there is no such file either.
        if (opened.error == ENOENT || opened.error == ENOTDIR)
            return result;
        result.status = FileReadResult::Status::Failed;
        result.error = std::string(opened.error ? "cannot open " : "cannot read ") + path.string() +
                       ": " + opened.problem;
        return result;
    }
    std::optional<std::string> problem = RefuseToRead(fd);
    if (!problem)
        problem = ReadAll(fd, result.bytes);
    ::close(fd);
    if (problem) {
        result.status = FileReadResult::Status::Failed;
        result.error = "cannot read " + path.string() + ": " + *problem;
        result.bytes.clear();
    } else {
        result.status = FileReadResult::Status::Ok;
    }
    return result;
}

std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot create folder " + folder.string() + ": " + ec.message();

    // Whatever stands at the temporary name (a leftover, a FIFO, a link to a file elsewhere)
    // goes first, and the file is then made new: writing into it must never write through it.
    const std::filesystem::path temp = path.string() + ".tmp";
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        return Describe("cannot remove the leftover", temp, errno);
    const OpenedFile opened = OpenRegular(temp, O_WRONLY | O_CREAT | O_EXCL);
    if (opened.fd < 0)
        return "cannot create " + temp.string() + ": " + opened.problem;
    const int fd = opened.fd;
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

std::optional<std::string> KeepAsBackup(const std::filesystem::path& file,
                                        const std::filesystem::path& backup,
                                        std::string_view bytes) {
    const std::filesystem::path temp = backup.string() + ".tmp";
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        return Describe("cannot remove the leftover", temp, errno);
    struct stat info {};
    const bool same = ::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                      static_cast<std::uintmax_t>(info.st_size) == bytes.size();
    if (same && ::link(file.c_str(), temp.c_str()) == 0) {
        if (::rename(temp.c_str(), backup.c_str()) == 0)
            return std::nullopt;
        const std::string error = Describe("cannot replace", backup, errno);
        ::unlink(temp.c_str());
        return error;
    }
    // No hard links on this file system (or the file changed under us): write the bytes.
    return WriteFileDurably(backup, bytes);
}

MoveAsideResult MoveFileAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = FreeAsideName(path);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return {{}, Describe("cannot move aside", path, errno)};
    return {aside, std::nullopt};
}

MoveAsideResult CopyFileAside(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path aside = FreeAsideName(path);
    if (auto error = WriteFileDurably(aside, bytes))
        return {{}, "cannot keep a copy of " + path.string() + ": " + *error};
    return {aside, std::nullopt};
}

}  // namespace engine::posix
