#include "engine/services/json_lines_analytics_sink.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/open_regular.hpp"

namespace engine {
namespace {

std::optional<std::uint64_t> FreeBytesOnDisk(int fd) {
    struct statvfs info {};
    if (::fstatvfs(fd, &info) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

// A half line can only be as long as the longest line; no more than this is read back.
constexpr std::size_t kTailBytes = 64 * 1024;

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(const std::filesystem::path& dataDir)
    : JsonLinesAnalyticsSink(dataDir, Limits{}) {}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(const std::filesystem::path& dataDir,
                                               const Limits& limits)
    : file_(dataDir / kFileName), old_(dataDir / kOldFileName), limits_(limits) {
    if (!limits_.freeBytes)
        limits_.freeBytes = FreeBytesOnDisk;
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    Close();
}

void JsonLinesAnalyticsSink::Send(std::string_view event, const nlohmann::json& properties) {
    const nlohmann::json record = {
        {"event", event},
        {"properties", properties.is_null() ? nlohmann::json::object() : properties},
    };
    // Text that is not UTF-8 is patched rather than allowed to throw.
    const std::string line =
        record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (line.size() > limits_.fileBytes) {
        ReportFailure("an event larger than the log's limit was not written to " + file_.string());
        return;
    }
    if (!EnsureOpen())
        return;
    if (size_ + line.size() > limits_.fileBytes && !Rotate())
        return;
    if (!RoomOnDisk(line.size())) {
        ReportFailure("the disk is nearly full; leaving the room to the saves and not writing to " +
                      file_.string());
        return;
    }
    ssize_t written;
    do {
        written = ::write(fd_, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(line.size())) {
        size_ += line.size();
        return;
    }
    const std::string reason = written < 0 ? std::strerror(errno) : "the disk is full";
    // Only whole lines: what part of this one got there goes again.
    if (written > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0)
        ReportFailure("cannot cut a half-written line off " + file_.string());
    ReportFailure("cannot write to " + file_.string() + ": " + reason);
    // Reopen on the next event: the disk may have room again by then.
    Close();
}

bool JsonLinesAnalyticsSink::EnsureOpen() {
    if (fd_ >= 0)
        return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const posix::OpenedFile opened = posix::OpenRegular(file_, O_WRONLY | O_APPEND | O_CREAT);
    if (opened.fd < 0) {
        ReportFailure("cannot open " + file_.string() + ": " + opened.problem);
        return false;
    }
    fd_ = opened.fd;
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        ReportFailure("cannot open " + file_.string() + ": " + std::strerror(errno));
        Close();
        return false;
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
    CutOffHalfLine();
    return true;
}

// A crash in the middle of a write can leave the last line unfinished; the next line must not
// be glued to it.
void JsonLinesAnalyticsSink::CutOffHalfLine() {
    if (size_ == 0)
        return;
    const std::size_t tail = static_cast<std::size_t>(std::min<std::uint64_t>(size_, kTailBytes));
    std::string bytes(tail, '\0');
    const off_t start = static_cast<off_t>(size_ - tail);
    // The file is open for writing only: read the tail through a second descriptor.
    const posix::OpenedFile reader = posix::OpenRegular(file_, O_RDONLY);
    if (reader.fd < 0)
        return;
    const ssize_t got = ::pread(reader.fd, bytes.data(), tail, start);
    ::close(reader.fd);
    if (got != static_cast<ssize_t>(tail) || bytes.back() == '\n')
        return;
    const std::size_t newline = bytes.rfind('\n');
    const std::uint64_t end =
        newline == std::string::npos ? (start == 0 ? 0 : size_) : start + newline + 1;
    if (end != size_ && ::ftruncate(fd_, static_cast<off_t>(end)) == 0)
        size_ = end;
}

bool JsonLinesAnalyticsSink::Rotate() {
    Close();
    // Replaces the old generation; a link there is replaced, not followed.
    if (::rename(file_.c_str(), old_.c_str()) != 0) {
        ReportFailure("cannot rotate " + file_.string() + " to " + old_.string() + ": " +
                      std::strerror(errno));
        return false;
    }
    return EnsureOpen();
}

bool JsonLinesAnalyticsSink::RoomOnDisk(std::size_t bytes) const {
    const std::optional<std::uint64_t> free = limits_.freeBytes(fd_);
    return !free || *free >= limits_.keepFreeBytes + bytes;
}

void JsonLinesAnalyticsSink::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void JsonLinesAnalyticsSink::ReportFailure(const std::string& what) {
    if (failureReported_)
        return;
    failureReported_ = true;
    Log::Error("Analytics: " + what + "; events are being dropped");
}

}  // namespace engine
