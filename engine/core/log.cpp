/*
 * Filters messages by the calling thread's minimum level and passes the rest to that thread's
 * sink. LogCapture swaps in a sink that fills its own list and puts the old one back when
 * destroyed, so nested captures must end in reverse order.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace engine {
namespace {

void StderrSink(LogLevel level, std::string_view message) {
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

Log::Sink& CurrentSink() {
    thread_local Log::Sink sink = StderrSink;
    return sink;
}

thread_local LogLevel t_minimumLevel = LogLevel::Info;

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < t_minimumLevel)
        return;
    // An empty std::function would throw when called, so with no sink the message is dropped.
    if (auto& sink = CurrentSink())
        sink(level, message);
}

void Log::SetMinimumLevel(LogLevel level) {
    t_minimumLevel = level;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why a capture cannot be copied.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace engine
