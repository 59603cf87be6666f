#pragma once
// Log output with levels. The sink and the minimum level belong to the calling thread, so two
// worlds on two threads never mix their captured lines: each thread starts with stderr (one
// whole line per write, safe from any thread) at Info. Front ends may replace the sink; tests
// capture it with LogCapture.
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

    // Messages below this level are dropped on this thread (default: Info).
    static void SetMinimumLevel(LogLevel level);
    // Replaces this thread's sink; returns the previous one so it can be restored.
    static Sink SetSink(Sink sink);
};

// Collects every log line this thread writes while it lives; restores the previous sink afterwards.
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
