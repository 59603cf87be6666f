// The game executable end to end, headless: a tap on PLAY given as a replay file, the state it
// leaves, recording that replay, and replay files that must stop the game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "storage/scratch_dir.hpp"

namespace {

using nlohmann::json;

// Files that a test makes sit under dir: Path gives the full path that goes on the game's command
// line, while Read and State take the bare name. start keeps the state from before the tap and
// stays null until WriteTapOnPlay has run.
class ReplaySession : public ::testing::Test {
  protected:
    // One headless run with its own fresh data folder; stderr goes to <name>.err.
    int Game(const std::string& name, const std::vector<std::string>& args) {
        // Seed and content are the same for each run, so two runs differ only in args and in the
        // folder named after the run. Using a name twice within a test uses its data folder twice.
        std::string command = Quote(BB_GAME_BINARY) + " --headless --seed 7 --content " +
                              Quote(BB_CONTENT_DIR) + " --data-dir " + Quote(Path(name + ".data"));
        // Quoting keeps a path with spaces in it as one argument for the shell.
        for (const std::string& arg : args)
            command += " " + Quote(arg);
        command += " 2> " + Quote(Path(name + ".err"));
        // std::system returns a wait status, not an exit code, so it is unpacked before a test
        // compares it with 0 or 2. A run that did not exit normally gives -1, which no test
        // expects.
        const int rc = std::system(command.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::string Read(const std::string& name) const { return dir.Read(name); }
    json State(const std::string& name) const { return json::parse(Read(name)); }

    // A tap on the play button where a run left on this screen shows it, then a K press.
    std::string WriteTapOnPlay(const std::vector<std::string>& screen) {
        // The button is looked up after frame 120 and the tap begins on frame 121, so the finger
        // goes down where the button was just seen.
        std::vector<std::string> args = {"--frames", "120", "--state-out", Path("start.json")};
        args.insert(args.end(), screen.begin(), screen.end());
        // ASSERT_EQ would not compile here, as it returns nothing from a function that must return
        // a string.
        EXPECT_EQ(Game("start", args), 0) << Read("start.err");
        start = State("start.json");
        EXPECT_TRUE(start["buttons"].contains("play")) << start.dump();
        const json& play = start["buttons"]["play"];
        char at[64];
        // Whole pixels with one decimal: 359.6 becomes 360.0. The recording test compares the
        // game's own lines with this text, so number format and key order must stay as the game
        // writes them.
        std::snprintf(at, sizeof at, "\"x\":%.1f,\"y\":%.1f", std::round(play["x"].get<double>()),
                      std::round(play["y"].get<double>()));
        // The K press at frame 150 is the last line, so a run that should see it needs more than
        // 150 frames.
        const std::string tap = std::string(R"({"frame":121,"finger":0,"phase":"began",)") + at +
                                "}\n" + R"({"frame":123,"finger":0,"phase":"ended",)" + at + "}\n" +
                                R"({"frame":150,"key":"K"})" + "\n";
        dir.Write("tap.jsonl", tap);
        return tap;
    }

    static std::string Quote(const std::string& s) { return "'" + s + "'"; }

    engine::ScratchDir dir;
    json start;
};

TEST_F(ReplaySession, ATapOnPlayReplayedHeadlessGivesTheSameGameEveryTime) {
    const std::vector<std::string> screen = {"--screen", "720x1600"};
    // The button is measured on this screen, and both runs below get the same arguments. On
    // another size the tap could miss it.
    WriteTapOnPlay(screen);
    EXPECT_EQ(start["level"]["started"], false);
    EXPECT_EQ(start["windows"], json::array({"game"}));
    for (const char* run : {"a", "b"}) {
        std::vector<std::string> args = {"--frames",    "200",
                                         "--replay",    Path("tap.jsonl"),
                                         "--state-out", Path(std::string(run) + ".json")};
        args.insert(args.end(), screen.begin(), screen.end());
        ASSERT_EQ(Game(run, args), 0) << Read(std::string(run) + ".err");
    }
    // The whole text is compared, so a path or a wall-clock time in the state would make these
    // differ.
    EXPECT_EQ(Read("a.json"), Read("b.json"));
    const json after = State("a.json");
    EXPECT_EQ(after["frame"], 200);
    EXPECT_EQ(after["level"]["started"], true) << after.dump();
    EXPECT_FALSE(after["buttons"].contains("play")) << after.dump();
    EXPECT_EQ(after["balance"], start["balance"].get<int>() + 100) << "K gives 100";
}

TEST_F(ReplaySession, RecordingAReplayWritesItsLinesBackAndReplaysToTheSameState) {
    const std::string tap = WriteTapOnPlay({});
    ASSERT_EQ(Game("recorded", {"--frames", "200", "--replay", Path("tap.jsonl"), "--record",
                                Path("rec.jsonl"), "--state-out", Path("recorded.json")}),
              0)
        << Read("recorded.err");
    // This holds only if recording keeps frames, order and number format unchanged.
    EXPECT_EQ(Read("rec.jsonl"), tap);
    ASSERT_EQ(Game("again", {"--frames", "200", "--replay", Path("rec.jsonl"), "--state-out",
                             Path("again.json")}),
              0)
        << Read("again.err");
    EXPECT_EQ(Read("again.json"), Read("recorded.json"));
    EXPECT_EQ(State("again.json")["level"]["started"], true);
}

// A finger on the offered figure, slid over the field and lifted on the middle cell, where every
// shipped figure fits on an empty field.
TEST_F(ReplaySession, ARecordedDragAndDropReplaysToTheSameBoardEveryTime) {
    WriteTapOnPlay({});
    // 160 frames take in the K press at 150 and stop before the drag starts at 170, so the figure
    // is measured shortly before it is picked up.
    ASSERT_EQ(Game("offer", {"--frames", "160", "--replay", Path("tap.jsonl"), "--state-out",
                             Path("offer.json")}),
              0)
        << Read("offer.err");
    const json offer = State("offer.json");
    ASSERT_TRUE(offer["figure"].is_object()) << offer.dump();
    EXPECT_EQ(offer["input_open"], true);
    // A fresh data folder plays the first-play lesson: the drag goes to the one cell it opens.
    const json& lesson = offer["tutorial"]["cell"];
    ASSERT_TRUE(lesson.is_object()) << offer.dump();
    // Points into offer, and stays null when no cell has the lesson's coordinates.
    const json* target = nullptr;
    for (const json& c : offer["field"]["cells"])
        if (c["x"] == lesson["x"] && c["y"] == lesson["y"])
            target = &c;
    ASSERT_NE(target, nullptr);

    auto line = [](int frame, const char* phase, const json& at) {
        char text[128];
        std::snprintf(text, sizeof text,
                      R"({"frame":%d,"finger":0,"phase":"%s","x":%.1f,"y":%.1f})", frame, phase,
                      std::round(at["x"].get<double>()), std::round(at["y"].get<double>()));
        return std::string(text) + "\n";
    };
    // The drag follows the tap lines because each run starts anew and must press play first.
    // Frames have to keep rising through the file: 150 is followed by 170.
    std::string drag = Read("tap.jsonl");
    drag += line(170, "began", offer["figure"]["screen"]);
    const json& from = offer["figure"]["screen"];
    const json& to = (*target)["screen"];
    // Ten even steps on frames 171 to 180. From x 100 to x 300, step 5 has t 0.5 and gives 200 on
    // frame 175; step 10 is already on the target, where the finger lifts on frame 182.
    for (int i = 1; i <= 10; ++i) {
        const double t = i / 10.0;
        drag += line(
            170 + i, "moved",
            {{"x", from["x"].get<double>() + (to["x"].get<double>() - from["x"].get<double>()) * t},
             {"y",
              from["y"].get<double>() + (to["y"].get<double>() - from["y"].get<double>()) * t}});
    }
    drag += line(182, "ended", to);
    dir.Write("drag.jsonl", drag);

    // 480 frames leave 298 after the lift for the drop to finish and the next figure to be
    // offered, which the checks below need.
    for (const char* run : {"a", "b"})
        ASSERT_EQ(Game(run, {"--frames", "480", "--replay", Path("drag.jsonl"), "--state-out",
                             Path(std::string(run) + ".json")}),
                  0)
            << Read(std::string(run) + ".err");
    EXPECT_EQ(Read("a.json"), Read("b.json"));
    const json after = State("a.json");
    // The busy cells must match the figure's blocks in number and power, which relies on the field
    // being empty before the drop.
    int busy = 0;
    for (const json& c : after["field"]["cells"])
        if (c["busy"] == true) {
            ++busy;
            EXPECT_EQ(c["power"], offer["figure"]["power"]);
        }
    EXPECT_EQ(busy, static_cast<int>(offer["figure"]["blocks"].size())) << after.dump();
    EXPECT_EQ(after["input_open"], true) << "the next figure is offered";
    EXPECT_TRUE(after["figure"].is_object());
    EXPECT_EQ(after["towers"].size(), 5u);
}

TEST_F(ReplaySession, AMalformedReplayLineStopsTheGameNamingTheLine) {
    const std::string good = R"({"frame":5,"finger":0,"phase":"began","x":10.0,"y":10.0})";
    struct Case {
        std::string text;
        int line;
    };
    // Blank lines count, so the first bad line is number 3. NaN is not JSON, 99999999999 is beyond
    // a 32-bit integer, and the last case goes back from frame 5 to frame 4.
    const Case cases[] = {
        {good + "\n\n" + R"({"frame":9,"finger":0,"phase":"jump","x":1,"y":2})", 3},
        {R"({"frame":1,"finger":0,"phase":"began","x":NaN,"y":2})", 1},
        {good + "\n" + R"({"frame":99999999999,"key":"K"})", 2},
        {good + "\n" + R"({"frame":4,"key":"K"})", 2},
    };
    for (const Case& c : cases) {
        dir.Write("bad.jsonl", c.text);
        EXPECT_EQ(Game("bad", {"--frames", "10", "--replay", Path("bad.jsonl"), "--state-out",
                               Path("bad.json")}),
                  2);
        const std::string err = Read("bad.err");
        EXPECT_NE(err.find("bad.jsonl:" + std::to_string(c.line) + ": "), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(dir / "bad.data" / "prefs.json"))
            << "the game never started";
        EXPECT_FALSE(std::filesystem::exists(dir / "bad.json"));
    }
}

}  // namespace
