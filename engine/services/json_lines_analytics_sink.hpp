#pragma once
// Appends each event as one line `{"event": ..., "properties": {...}}` to analytics.jsonl in the
// data folder, written at once so a crash loses at most the event being written. Analytics must
// never disturb play or cost a save:
// - the file is opened without waiting (a FIFO there would hang the game) or following a link,
//   and only a regular file is written;
// - only whole lines reach it: a write that fails half way is cut back off, and a half line left
//   by a crash is cut off before the next one;
// - it is bounded: past Limits::fileBytes it becomes analytics.jsonl.1 (replacing the one
//   before) and a new file starts, so the two never hold much more than twice that;
// - nothing is written while the disk has less than Limits::keepFreeBytes free, which is room
//   for the saved store (and its backup) to be written even then.
// Failures are logged once and otherwise ignored; writing resumes by itself when it can.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/analytics_sink.hpp"

namespace engine {

class JsonLinesAnalyticsSink : public AnalyticsSink {
  public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kOldFileName = "analytics.jsonl.1";

    struct Limits {
        std::uint64_t fileBytes = 256 * 1024;
        std::uint64_t keepFreeBytes = 16 * 1024 * 1024;
        // Free bytes on the disk holding `fd`, or nothing if unknown; tests fake a full disk.
        std::optional<std::uint64_t> (*freeBytes)(int fd) = nullptr;
    };

    // Nothing is created until the first event.
    explicit JsonLinesAnalyticsSink(const std::filesystem::path& dataDir);
    JsonLinesAnalyticsSink(const std::filesystem::path& dataDir, const Limits& limits);
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    void Send(std::string_view event, const nlohmann::json& properties) override;

  private:
    bool EnsureOpen();
    void CutOffHalfLine();
    bool Rotate();
    bool RoomOnDisk(std::size_t bytes) const;
    void Close();
    void ReportFailure(const std::string& what);

    std::filesystem::path file_;
    std::filesystem::path old_;
    Limits limits_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    bool failureReported_ = false;
};

}  // namespace engine
