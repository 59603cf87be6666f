#pragma once
// Appends each event as one line `{"event": ..., "properties": {...}}` to analytics.jsonl in the
// data folder, flushed at once so a crash loses at most the event being written. Analytics must
// never disturb play: write failures are logged once and otherwise ignored.
#include <filesystem>
#include <fstream>

#include "engine/services/analytics_sink.hpp"

namespace engine {

class JsonLinesAnalyticsSink : public AnalyticsSink {
  public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // Nothing is created until the first event.
    explicit JsonLinesAnalyticsSink(const std::filesystem::path& dataDir);

    void Send(std::string_view event, const nlohmann::json& properties) override;

  private:
    bool EnsureOpen();
    void ReportFailure(std::string_view what);

    std::filesystem::path file_;
    std::ofstream out_;
    bool failureReported_ = false;
};

}  // namespace engine
