#include "app/native/options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

bool Parse(std::vector<const char*> args, Options& out, std::string& error) {
    args.insert(args.begin(), "block-bastion");
    return ParseOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(Options, FilesOfARecordedSessionAndTheScreen) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--record", "in.jsonl", "--replay", "old.jsonl", "--state-out",
                       "state.json", "--screen", "720x1600", "--dev", "--audio-out", "run.wav"},
                      o, error))
        << error;
    EXPECT_EQ(o.audioOut, "run.wav");
    EXPECT_EQ(o.record, "in.jsonl");
    EXPECT_EQ(o.replay, "old.jsonl");
    EXPECT_EQ(o.stateOut, "state.json");
    ASSERT_TRUE(o.screen);
    EXPECT_EQ(o.screen->width, 720);
    EXPECT_EQ(o.screen->height, 1600);
    EXPECT_TRUE(o.dev);

    Options plain;
    ASSERT_TRUE(Parse({"--headless"}, plain, error));
    EXPECT_FALSE(plain.screen || plain.record || plain.replay || plain.stateOut || plain.dev ||
                 plain.audioOut);
    ASSERT_TRUE(Parse({"--screen", "16384x1"}, plain, error)) << error;
}

TEST(Options, ScreenSizesOutsideTheSaneRangeAreRefused) {
    for (const char* size : {"0x1920", "1080x0", "-5x10", "1080", "1080x", "x1920", "16385x1920",
                             "1080x99999999999999999999", "1080X1920", "1080x1920x1", " 1080x1920",
                             "+1080x1920", "1e3x1920", ""}) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse({"--screen", size}, o, error)) << "'" << size << "'";
        EXPECT_NE(error.find("--screen expects WxH"), std::string::npos) << error;
    }
    for (const char* option : {"--record", "--replay", "--state-out", "--screen", "--audio-out"}) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse({option}, o, error));
        EXPECT_EQ(error, std::string(option) + " needs a value");
    }
}

TEST(Options, AutoplayRunsHeadlessAloneForItsLevels) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse(
        {"--headless", "--autoplay", "--levels", "20", "--seed", "3", "--record", "bot.jsonl"}, o,
        error))
        << error;
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.levels, 20);

    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case refused[] = {
        {{"--autoplay"}, "--autoplay needs --headless"},
        // The window plays through the sound device; only the fake clock writes a file.
        {{"--audio-out", "a.wav"}, "--audio-out needs --headless"},
        {{"--frames", "10", "--screenshot", "s.png", "--audio-out", "a.wav"},
         "--audio-out needs --headless"},
        {{"--headless", "--levels", "3"}, "--levels needs --autoplay"},
        {{"--headless", "--autoplay", "--levels", "0"}, "--levels expects 1 to 1000000"},
        {{"--headless", "--autoplay", "--levels", "1000001"}, "--levels expects 1 to 1000000"},
        {{"--headless", "--autoplay", "--levels", "-1"},
         "--levels expects a non-negative whole number, got '-1'"},
        {{"--headless", "--autoplay", "--frames", "10"}, "no --frames, --replay or --screenshot"},
        {{"--headless", "--autoplay", "--replay", "in.jsonl"},
         "no --frames, --replay or --screenshot"},
    };
    for (const Case& c : refused) {
        Options bad;
        std::string message;
        EXPECT_FALSE(Parse(c.args, bad, message)) << c.error;
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace app
