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
                       "state.json", "--screen", "720x1600", "--dev"},
                      o, error))
        << error;
    EXPECT_EQ(o.record, "in.jsonl");
    EXPECT_EQ(o.replay, "old.jsonl");
    EXPECT_EQ(o.stateOut, "state.json");
    ASSERT_TRUE(o.screen);
    EXPECT_EQ(o.screen->width, 720);
    EXPECT_EQ(o.screen->height, 1600);
    EXPECT_TRUE(o.dev);

    Options plain;
    ASSERT_TRUE(Parse({"--headless"}, plain, error));
    EXPECT_FALSE(plain.screen || plain.record || plain.replay || plain.stateOut || plain.dev);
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
    for (const char* option : {"--record", "--replay", "--state-out", "--screen"}) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse({option}, o, error));
        EXPECT_EQ(error, std::string(option) + " needs a value");
    }
}

}  // namespace
}  // namespace app
