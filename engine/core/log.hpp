#pragma once
// Log output with levels. One process-wide sink: stderr by default, replaceable by front ends,
// and capturable by tests with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    // Messages below this level are dropped (default: Info).
    static void SetMinimumLevel(LogLevel level);
    // Replaces the sink; returns the previous one so it can be restored.
    static Sink SetSink(Sink sink);
};

// Collects every log line written while it lives; restores the previous sink afterwards.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
    Log::Sink previous_;
};

}  // namespace engine
