/*
 * Checks how ParseOptions turns a command line into a filled Options or a refusal with a message.
 * Parse builds the argument array for each try; the tests then read the fields on success and the
 * error string on failure. Accepted command lines pin the fields they set and the defaults of some
 * they leave alone. Refused ones pin the wording of the message and which options need or exclude
 * one another. Every refusal loop makes a new Options and a new string for each entry, so nothing
 * left by one entry can reach the next.
 */
#include "app/native/options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// Puts a program name in front, because argument 0 of a command line is the program and not an
// option. The vector is taken by value, so the insert leaves the caller's table row as it was. No
// null pointer ends the array, so the count alone bounds it.
bool Parse(std::vector<const char*> args, Options& out, std::string& error) {
    args.insert(args.begin(), "block-bastion");
    return ParseOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(Options, FilesOfARecordedSessionAndTheScreen) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse(
        {"--headless", "--record", "in.jsonl", "--replay", "old.jsonl", "--state-out", "state.json",
         "--screen", "720x1600", "--dev", "--audio-out", "run.wav", "--no-msaa"},
        o, error))
        << error;
    EXPECT_EQ(o.audioOut, "run.wav");
    EXPECT_EQ(o.record, "in.jsonl");
    EXPECT_EQ(o.replay, "old.jsonl");
    EXPECT_EQ(o.stateOut, "state.json");
    // ASSERT and not EXPECT, since the next two lines read through o.screen.
    ASSERT_TRUE(o.screen);
    EXPECT_EQ(o.screen->width, 720);
    EXPECT_EQ(o.screen->height, 1600);
    EXPECT_TRUE(o.dev);
    EXPECT_FALSE(o.msaa);

    Options plain;
    ASSERT_TRUE(Parse({"--headless"}, plain, error));
    EXPECT_FALSE(plain.screen || plain.record || plain.replay || plain.stateOut || plain.dev ||
                 plain.audioOut);
    EXPECT_TRUE(plain.msaa);
    // 16384 is the largest width taken and 1 the smallest height: the next test has 16385 and 0
    // refused.
    ASSERT_TRUE(Parse({"--screen", "16384x1"}, plain, error)) << error;
}

TEST(Options, ScreenSizesOutsideTheSaneRangeAreRefused) {
    // The sizes miss the form in different ways: a side of 0 or one past the limit, a sign, a
    // missing or third number, a number too long for 64 bits, a capital X, a leading space, an
    // exponent, no text at all. A lenient number reader would let some through, such as +1080 read
    // as 1080.
    for (const char* size : {"0x1920", "1080x0", "-5x10", "1080", "1080x", "x1920", "16385x1920",
                             "1080x99999999999999999999", "1080X1920", "1080x1920x1", " 1080x1920",
                             "+1080x1920", "1e3x1920", ""}) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse({"--screen", size}, o, error)) << "'" << size << "'";
        EXPECT_NE(error.find("--screen expects WxH"), std::string::npos) << error;
    }
    // The option stands last, so there is no next argument to take as its value. The empty size in
    // the loop above differs: there a value is given, and it fails on its form.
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
    // The level counts 0 and 1000001 sit just outside the allowed 1 to 1000000. A count of -1 gets
    // a different text, because it is not a non-negative whole number to begin with.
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
        // A substring search, so the message may say more than the row does.
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
}

TEST(Options, APersonaForTheBot) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--autoplay", "--persona", "saver"}, o, error)) << error;
    EXPECT_EQ(o.persona, Persona::Saver);
    // The vector of pairs is a temporary, but the range-for keeps it alive until the loop ends, so
    // args and message stay valid as references into it. Messages are compared whole here, so a
    // change to the list of persona names must be made in the first text too.
    for (const auto& [args, message] :
         std::vector<std::pair<std::vector<const char*>, const char*>>{
             {{"--headless", "--autoplay", "--persona", "lucky"},
              "--persona expects planner, casual, random or saver, got 'lucky'"},
             {{"--headless", "--persona", "casual"}, "--persona needs --autoplay"},
             {{"--headless", "--autoplay", "--persona"}, "--persona needs a value"}}) {
        Options bad;
        std::string refusal;
        EXPECT_FALSE(Parse(args, bad, refusal));
        EXPECT_EQ(refusal, message);
    }
}

TEST(Options, SimulationDefaultsAndItsOwnOptions) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--simulate"}, o, error)) << error;
    EXPECT_TRUE(o.simulate);
    EXPECT_EQ(o.simulation.personas, (std::vector<Persona>{Persona::Planner, Persona::Casual,
                                                           Persona::Random, Persona::Saver}));
    EXPECT_EQ(o.simulation.firstSeed, 1u);
    EXPECT_EQ(o.simulation.lastSeed, 200u);
    // 0 can only mean that --jobs was not given: the option itself takes 1 to 1000, as the refused
    // rows below show.
    EXPECT_EQ(o.simulation.jobs, 0) << "one a core";
    EXPECT_EQ(o.simulation.attempts, 20);
    EXPECT_EQ(o.simulation.passes, 1);
    EXPECT_EQ(o.simulation.shards, 1);

    Options s;
    ASSERT_TRUE(Parse(
        {"--simulate", "--personas", "saver,planner", "--seeds", "7-9", "--jobs", "3", "--shard",
         "2/4", "--attempts", "5", "--passes", "2", "--content", "c", "--headless"},
        s, error))
        << error;
    // The list keeps the order typed, saver before planner, and not the order of the defaults
    // above.
    EXPECT_EQ(s.simulation.personas, (std::vector<Persona>{Persona::Saver, Persona::Planner}));
    EXPECT_EQ(s.simulation.firstSeed, 7u);
    EXPECT_EQ(s.simulation.lastSeed, 9u);
    EXPECT_EQ(s.simulation.jobs, 3);
    // K of K/N is stored as typed and counts from 1: 2/4 gives shard 2 of 4, while 0/3 and 4/3 are
    // refused below.
    EXPECT_EQ(s.simulation.shard, 2);
    EXPECT_EQ(s.simulation.shards, 4);
    EXPECT_EQ(s.simulation.attempts, 5);
    EXPECT_EQ(s.simulation.passes, 2);
    EXPECT_EQ(s.contentDir, "c");

    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // A persona list may not repeat a name or hold an empty one, and a seed range may not run
    // backwards (9-7), lack an end (5) or carry a sign (1--5). --headless beside --simulate was
    // accepted above, so in the row that has both with --autoplay it is --autoplay that is
    // refused.
    const Case refused[] = {
        {{"--simulate", "--personas", "planner,planner"}, "--personas expects names"},
        {{"--simulate", "--personas", "planner,"}, "--personas expects names"},
        {{"--simulate", "--personas", ""}, "--personas expects names"},
        {{"--simulate", "--seeds", "9-7"}, "--seeds expects FIRST-LAST"},
        {{"--simulate", "--seeds", "5"}, "--seeds expects FIRST-LAST"},
        {{"--simulate", "--seeds", "1--5"}, "--seeds expects FIRST-LAST"},
        {{"--simulate", "--shard", "0/3"}, "--shard expects K/N"},
        {{"--simulate", "--shard", "4/3"}, "--shard expects K/N"},
        {{"--simulate", "--jobs", "0"}, "--jobs expects 1 to 1000"},
        {{"--simulate", "--attempts", "x"}, "--attempts expects 1 to 1000"},
        {{"--simulate", "--passes", "3"}, "--passes expects 1 to 2"},
        {{"--seeds", "1-5"}, "need --simulate"},
        {{"--simulate", "--data-dir", "d"}, "it takes only --content, --screen"},
        {{"--simulate", "--autoplay", "--headless"}, "it takes only --content, --screen"},
        {{"--simulate", "--seed", "3"}, "it takes only --content, --screen"},
        {{"--simulate", "--persona", "saver"}, "it takes only --content, --screen"},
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
