#include "engine/services/json_lines_analytics_sink.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/log.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

namespace engine {
namespace {

using nlohmann::json;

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

}  // namespace
}  // namespace engine
