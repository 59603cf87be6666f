#include "engine/services/json_lines_analytics_sink.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace engine {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(const std::filesystem::path& dataDir)
    : file_(dataDir / kFileName) {}

void JsonLinesAnalyticsSink::Send(std::string_view event, const nlohmann::json& properties) {
    if (!EnsureOpen())
        return;
    const nlohmann::json line = {
        {"event", event},
        {"properties", properties.is_null() ? nlohmann::json::object() : properties},
    };
    // Text that is not UTF-8 is patched rather than allowed to throw.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
        ReportFailure("cannot write to");
        // Reopen on the next event: the disk may have room again by then.
        out_.close();
        out_.clear();
    }
}

bool JsonLinesAnalyticsSink::EnsureOpen() {
    if (out_.is_open())
        return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
    if (out_.is_open())
        return true;
    out_.clear();
    ReportFailure("cannot open");
    return false;
}

void JsonLinesAnalyticsSink::ReportFailure(std::string_view what) {
    if (failureReported_)
        return;
    failureReported_ = true;
    Log::Error("Analytics: " + std::string(what) + " " + file_.string() +
               "; events are being dropped");
}

}  // namespace engine
