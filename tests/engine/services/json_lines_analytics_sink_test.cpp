/*
 * Drives the analytics sink against files in a scratch folder and checks that the log holds whole
 * JSON lines even when writing goes wrong. The tests send events, read the file back, split it
 * with Lines and parse the pieces. Trouble is provoked with a blocked folder, a faked free-space
 * figure, a lowered file size limit, a torn last line, a FIFO and a link. A LogCapture has to be
 * alive before the send whose message it checks.
 */
#include "engine/services/json_lines_analytics_sink.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <sstream>

#include "engine/core/log.hpp"
#ifndef __EMSCRIPTEN__
#include "tests/engine/storage/fifo_with_deadline.hpp"
#endif
#include "tests/engine/storage/scratch_dir.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Here getline drops the newline and returns an unfinished last line just like a whole one, so
// "a\n" and "a" give the same result; ExpectWholeLines therefore looks at the last byte itself.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ServicesAnalyticsTest, AppendsOneParseableObjectPerEvent) {
    ScratchDir dir;
    const auto data = dir / "data";
    // The line break in the note must come out escaped; written raw, it would split one event over
    // two lines.
    const json placed = {{"piece", "L"}, {"cells", {1, 2, 3}}, {"note", "a\nb \u2713"}};
    {
        JsonLinesAnalyticsSink sink(data);
        sink.Send("level_start", {{"level", 3}});
        sink.Send("piece_placed", placed);
    }
    // A later session appends instead of starting over.
    JsonLinesAnalyticsSink(data).Send("app_close", nullptr);
    // Text that is not UTF-8 must not break the line or throw.
    JsonLinesAnalyticsSink(data).Send("bad\xff", {{"k", "v\xfe"}});

    const auto lines = Lines(dir.Read("data/analytics.jsonl"));
    ASSERT_EQ(lines.size(), 4u);
    std::vector<json> parsed;
    for (const auto& line : lines) {
        ASSERT_TRUE(json::accept(line)) << line;
        parsed.push_back(json::parse(line));
    }
    EXPECT_EQ(parsed[0], (json{{"event", "level_start"}, {"properties", {{"level", 3}}}}));
    EXPECT_EQ(parsed[1], (json{{"event", "piece_placed"}, {"properties", placed}}));
    EXPECT_EQ(parsed[2], (json{{"event", "app_close"}, {"properties", json::object()}}));
    // Only the property count is checked, which leaves open what the sink puts in place of the
    // invalid bytes.
    EXPECT_EQ(parsed[3]["properties"].size(), 1u);
}

TEST(ServicesAnalyticsTest, WriteFailureIsLoggedOnceAndPlayGoesOn) {
    ScratchDir dir;
    dir.Write("not-a-folder", "x");
    LogCapture log;
    JsonLinesAnalyticsSink sink(dir / "not-a-folder");
    sink.Send("a", json::object());
    sink.Send("b", json::object());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_NE(log.Entries()[0].message.find("analytics.jsonl"), std::string::npos);
}

// Every line of `text` is one whole event.
void ExpectWholeLines(const std::string& text, const std::string& what) {
    EXPECT_TRUE(text.empty() || text.back() == '\n') << what;
    for (const auto& line : Lines(text))
        EXPECT_TRUE(json::accept(line)) << what << ": " << line;
}

TEST(ServicesAnalyticsTest, TheLogIsRotatedSoItStaysBounded) {
    ScratchDir dir;
    JsonLinesAnalyticsSink::Limits limits;
    limits.fileBytes = 1000;
    {
        JsonLinesAnalyticsSink sink(dir.Path(), limits);
        // 300 events of some 50 bytes are about 15,000 bytes against a limit of 1000, so the log
        // is rotated many times over.
        for (int i = 0; i < 300; ++i)
            sink.Send("level_start", {{"level", i}});
    }
    const std::string current = dir.Read("analytics.jsonl");
    const std::string old = dir.Read("analytics.jsonl.1");
    EXPECT_LE(current.size(), limits.fileBytes);
    // More than half full means the old log was set aside for lack of room and not too early.
    EXPECT_GT(old.size(), limits.fileBytes / 2);
    EXPECT_LE(old.size(), limits.fileBytes);
    ExpectWholeLines(current, "current");
    ExpectWholeLines(old, "old");
    EXPECT_EQ(json::parse(Lines(current).back())["properties"]["level"], 299);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
}

// Read by FakeFreeBytes at the time of the call, so a change takes effect at the sink's next
// query.
std::uint64_t g_freeBytes = 0;
std::optional<std::uint64_t> FakeFreeBytes(int) {
    return g_freeBytes;
}

// A disk freed after filling up must go to the saves first: events wait until there is plenty.
TEST(ServicesAnalyticsTest, NothingIsWrittenWhileTheDiskIsNearlyFull) {
    ScratchDir dir;
    JsonLinesAnalyticsSink::Limits limits;
    limits.keepFreeBytes = 1 << 20;
    limits.freeBytes = FakeFreeBytes;
    LogCapture log;
    JsonLinesAnalyticsSink sink(dir.Path(), limits);
    g_freeBytes = limits.keepFreeBytes + 10;  // a little room, but less than it keeps free
    sink.Send("a", json::object());
    sink.Send("b", json::object());
    EXPECT_EQ(dir.Read("analytics.jsonl"), "");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("nearly full"), std::string::npos);
    g_freeBytes = limits.keepFreeBytes * 4;
    sink.Send("c", json::object());
    const auto lines = Lines(dir.Read("analytics.jsonl"));
    // Events a and b were dropped and not queued: with room again, c is the sole line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(json::parse(lines[0])["event"], "c");
}

TEST(ServicesAnalyticsTest, AHalfLineLeftByACrashIsCutOffBeforeTheNextEvent) {
    ScratchDir dir;
    // The first event ends with its newline, the second breaks off inside a key. Event a must
    // survive, b must vanish and c must get a line of its own.
    dir.Write("analytics.jsonl",
              "{\"event\": \"a\", \"properties\": {}}\n{\"event\": \"b\", \"pro");
    JsonLinesAnalyticsSink(dir.Path()).Send("c", json::object());
    const std::string text = dir.Read("analytics.jsonl");
    ExpectWholeLines(text, "after the crash");
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[0])["event"], "a");
    EXPECT_EQ(json::parse(lines[1])["event"], "c");
}

#ifndef __EMSCRIPTEN__
// The file size limit makes write(2) stop part way, as a full disk does.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored before the limit drops, because its default action kills the process;
    // ignored, an oversized write comes back short or with an error. The limit holds for the whole
    // process, so keep the scope small.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Just the soft limit drops. A process without privileges could not raise a lowered hard
        // limit again, and the destructor would fail to restore it.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
};

TEST(ServicesAnalyticsTest, AWriteThatStopsHalfWayLeavesNoHalfLine) {
    ScratchDir dir;
    LogCapture log;
    JsonLinesAnalyticsSink sink(dir.Path());
    sink.Send("first", json::object());
    const std::size_t whole = dir.Read("analytics.jsonl").size();
    {
        // Ten more bytes fit, but the padding alone takes 100, so the next write stops part way.
        // The third event is longer than ten bytes too and is lost as well.
        FileSizeLimit limit(whole + 10);
        sink.Send("second", {{"padding", std::string(100, 'x')}});
        sink.Send("third", json::object());
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "analytics.jsonl"));
    sink.Send("fourth", json::object());
    const std::string text = dir.Read("analytics.jsonl");
    ExpectWholeLines(text, "after the short write");
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[1])["event"], "fourth");
}

// A FIFO opened for writing waits for a reader; a link would write wherever it points.
TEST(ServicesAnalyticsTest, AFileThatIsNoRegularFileIsLeftAloneWithoutWaiting) {
    ScratchDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directory(data);
    const auto file = data / "analytics.jsonl";
    {
        FifoWithDeadline fifo(file);
        LogCapture log;
        JsonLinesAnalyticsSink sink(data);
        sink.Send("a", json::object());
        sink.Send("b", json::object());
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries()[0].message.find("not a regular file (a FIFO)"), std::string::npos);
    }
    // FifoWithDeadline cancels its alarm but leaves the file, which must go before a link can take
    // its name.
    std::filesystem::remove(file);
    dir.Write("victim", "not the game's");
    // A relative target is resolved from the link's own folder, so this points at the victim
    // beside data.
    std::filesystem::create_symlink("../victim", file);
    LogCapture log;
    JsonLinesAnalyticsSink(data).Send("a", json::object());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(a symbolic link)"));
    EXPECT_EQ(dir.Read("victim"), "not the game's");
}
#endif

}  // namespace
}  // namespace engine
