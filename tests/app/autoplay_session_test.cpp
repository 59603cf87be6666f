// The bot's headless runs: the game executable playing twenty outcomes from a fresh data folder,
// and a run whose turn never ends stopping with a failure.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/native/autoplay_run.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/config/running_config.hpp"
#include "game/flow/level.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "storage/scratch_dir.hpp"
#include "support/kept_find.hpp"
#include "tests/game/support/content_copy.hpp"

namespace {

using nlohmann::json;

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

class AutoplaySession : public ::testing::Test {
  protected:
    // One headless run on its own data folder; stdout goes to <name>.out, stderr to <name>.err.
    int Game(const std::string& name, const std::string& args) {
        const std::string command =
            Quote(BB_GAME_BINARY) + " --headless --seed 3 --content " + Quote(BB_CONTENT_DIR) +
            " --data-dir " + Quote(Path(name + ".data")) + " " + args + " > " +
            Quote(Path(name + ".out")) + " 2> " + Quote(Path(name + ".err"));
        const int rc = std::system(command.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    int Autoplay(const std::string& name, int levels, const std::string& more = "") {
        return Game(name, "--autoplay --levels " + std::to_string(levels) + " " + more);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::vector<json> Lines(const std::string& name) const {
        std::vector<json> lines;
        std::istringstream in(dir.Read(name + ".out"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(json::parse(line));
        return lines;
    }

    engine::ScratchDir dir;
};

TEST_F(AutoplaySession, TwentyOutcomesFromAFreshFolderLeaveTheCountersTheirLinesImply) {
    ASSERT_EQ(Autoplay("twenty", 20), 0) << dir.Read("twenty.err");
    const std::vector<json> lines = Lines("twenty");
    ASSERT_EQ(lines.size(), 20u) << dir.Read("twenty.out");
    for (const json& line : lines)
        for (const char* field :
             {"level", "index", "result", "turns", "kills", "balance", "frames"})
            ASSERT_TRUE(line.contains(field)) << field << " in " << line.dump();
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["index"], 0);
    EXPECT_EQ(lines[0]["result"], "won") << "a new player wins the first level";

    // A win moves the level number on, a loss plays the same number again.
    const json* lastWin = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool won = lines[i]["result"] == "won";
        EXPECT_TRUE(won || lines[i]["result"] == "lost") << lines[i].dump();
        EXPECT_GT(lines[i]["turns"].get<int>(), 0) << lines[i].dump();
        if (won)
            lastWin = &lines[i];
        if (i + 1 == lines.size())
            break;
        EXPECT_EQ(lines[i + 1]["level"].get<int>(), lines[i]["level"].get<int>() + (won ? 1 : 0))
            << lines[i + 1].dump();
        EXPECT_GT(lines[i + 1]["frames"].get<long>(), lines[i]["frames"].get<long>());
    }

    const json prefs = json::parse(dir.Read("twenty.data/prefs.json"))["ints"];
    const json& last = lines.back();
    const bool lastWon = last["result"] == "won";
    EXPECT_EQ(prefs["Level"], last["level"].get<int>() + (lastWon ? 1 : 0)) << prefs.dump();
    EXPECT_EQ(prefs["Analytics_TotalLevelStartCounter"], 20) << "each outcome is a level played";
    // A win saves the balance; a loss saves nothing, though an upgrade bought before it spent
    // money from the last saved balance.
    ASSERT_NE(lastWin, nullptr);
    if (lastWon)
        EXPECT_EQ(prefs["Balance"], last["balance"]) << prefs.dump();
    else
        EXPECT_LE(prefs["Balance"].get<int>(), (*lastWin)["balance"].get<int>()) << prefs.dump();

    // What the publisher's side sees: one session, a start for every outcome followed by its
    // complete or fail, the rating prompt counting the wins since it last came (every third),
    // and the first-play lesson done with the first win.
    int wins = 0;
    for (const json& line : lines)
        wins += line["result"] == "won";
    EXPECT_EQ(prefs["Analytics_SessionCounter"], 1) << prefs.dump();
    EXPECT_EQ(prefs["NumberOfSessions"], wins % 3) << prefs.dump();
    EXPECT_TRUE(
        json::parse(dir.Read("twenty.data/prefs.json"))["strings"].contains("TutorialComplite"));
    std::map<std::string, int> progression;
    std::istringstream events(dir.Read("twenty.data/analytics.jsonl"));
    for (std::string line; std::getline(events, line);) {
        const json event = json::parse(line);
        if (event["event"] == "progression")
            ++progression[event["properties"]["status"].get<std::string>()];
    }
    EXPECT_EQ(progression["start"], 20);
    EXPECT_EQ(progression["complete"], wins);
    EXPECT_EQ(progression["fail"], 20 - wins);

    // The same seed plays the same game: a shorter run gives the same first lines.
    ASSERT_EQ(Autoplay("five", 5), 0) << dir.Read("five.err");
    const std::vector<json> five = Lines("five");
    EXPECT_EQ(five, std::vector<json>(lines.begin(), lines.begin() + 5));
}

// Nothing of the bot's play goes round the engine's input: its touches, recorded and replayed
// without it, play the same game to the same state.
TEST_F(AutoplaySession, TheBotsRecordedTouchesReplayToTheSameGame) {
    ASSERT_EQ(Autoplay("bot", 2,
                       "--record " + Quote(Path("bot.jsonl")) + " --state-out " +
                           Quote(Path("bot.json"))),
              0)
        << dir.Read("bot.err");
    const json played = json::parse(dir.Read("bot.json"));
    ASSERT_EQ(played["level"]["number"], Lines("bot").back()["level"].get<int>() + 1)
        << "the second outcome was a win";
    ASSERT_EQ(Game("replay", "--replay " + Quote(Path("bot.jsonl")) + " --frames " +
                                 std::to_string(played["frame"].get<long>()) + " --state-out " +
                                 Quote(Path("replay.json"))),
              0)
        << dir.Read("replay.err");
    EXPECT_EQ(json::parse(dir.Read("replay.json")), played);
}

std::string Text(std::FILE* f) {
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;)
        s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

// Enemies no arrow can kill: every level is lost, turns keep coming and the bot keeps trying
// again, so only the run's own limits end it.
TEST(AutoplayRun, ALevelThatIsNeverWonIsGivenUpWithAMessage) {
    struct Case {
        app::AutoplayLimits limits;
        std::string says;
    };
    const Case cases[] = {
        {{.triesPerLevel = 2, .secondsPerLevel = 30 * 60}, "2 tries and "},
        {{.triesPerLevel = 1000, .secondsPerLevel = 90}, " tries and 2 game minutes"},
    };
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    for (const Case& c : cases) {
        game::content_test::ContentCopy copy;
        copy.Edit("config.json", [](json& j) {
            for (auto& row : j["health"])
                row = {1000000, 1000000};
        });
        game::GameContent content = game::LoadGameContent(copy.root());
        engine::World world;
        world.random().Seed(1);
        game::StartGame(world, content);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        EXPECT_EQ(app::RunAutoplay(world, world.Use<game::RunningConfig>().Balance(), 100, out, err,
                                   {}, app::Persona::Planner, 0, c.limits),
                  1);
        Text(out);
        const std::string said = Text(err);
        EXPECT_EQ(
            said.rfind("block-bastion: autoplay: gave up on level 1 (catalogue index 0): ", 0), 0u)
            << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_NE(said.find("without a win"), std::string::npos) << said;
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

// Game time frozen after the first drop: the turn's waits never end, though frames go on.
TEST(AutoplayRun, ATurnThatNeverEndsStopsTheRunWithAMessage) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    engine::World world;
    world.random().Seed(1);
    game::StartGame(world, content);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    std::int64_t frozenAt = 0;
    engine::Ref<LevelManagerController> kept;
    const int status =
        app::RunAutoplay(world, world.Use<game::RunningConfig>().Balance(), 3, out, err, [&] {
            const auto* controller = test::KeptOrFound(world, kept);
            const Level* level = controller && controller->Current()
                                     ? controller->Current()->CurrentLevel()
                                     : nullptr;
            if (!frozenAt && level && level->LevelStarted() &&
                !level->GameRaycast().IsCanTakeFigure()) {
                world.time().SetTimeScale(0);
                frozenAt = world.time().frameCount();
            }
        });
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    EXPECT_EQ(status, 1);
    ASSERT_GT(frozenAt, 0);
    const std::int64_t tenMinutes = 10 * 60 * 60;
    EXPECT_GE(world.time().frameCount() - frozenAt, tenMinutes);
    EXPECT_LE(world.time().frameCount() - frozenAt, tenMinutes + 2);
    auto text = [](std::FILE* f) {
        std::rewind(f);
        std::string s;
        for (int c; (c = std::fgetc(f)) != EOF;)
            s += static_cast<char>(c);
        std::fclose(f);
        return s;
    };
    EXPECT_EQ(text(out), "") << "no outcome came";
    EXPECT_EQ(text(err),
              "block-bastion: autoplay: level 1: turn 1 did not complete within 10 minutes of "
              "game time (frame " +
                  std::to_string(world.time().frameCount()) + ")\n");
}

}  // namespace
