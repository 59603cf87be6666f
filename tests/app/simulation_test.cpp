// Simulated campaigns: the lines they print, the same lines whatever the number of threads,
// shards that add up to the whole, and nothing written anywhere.
#include "app/native/simulation.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "storage/scratch_dir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::uint64_t kLastSeed = 2;  // sanitized frames run many times slower
#else
constexpr std::uint64_t kLastSeed = 4;
#endif
// Tests index the output by this count, three lines to a full campaign, and the catalogue must
// hold at least this many levels for the cut below to stay in range.
constexpr int kLevels = 3;

// The game's content with a catalogue of its first three levels.
class ThreeLevels {
  public:
    // Works on a private copy, so cutting the catalogue leaves the source content as it was. Only
    // the catalogue shrinks; the other files stay complete.
    ThreeLevels() {
        fs::copy(BB_CONTENT_DIR, dir_.Path(), fs::copy_options::recursive);
        json catalogue = json::parse(dir_.Read("catalogue.json"));
        catalogue["levels"].erase(catalogue["levels"].begin() + kLevels, catalogue["levels"].end());
        dir_.Write("catalogue.json", catalogue.dump());
    }
    std::string Path() const { return dir_.Path().string(); }

  private:
    engine::ScratchDir dir_;
};

// Runs a simulation in this process and returns what it printed to its output stream. Without a
// status pointer a nonzero return code fails the test and shows the error text; with one, the
// caller judges the code itself.
std::string Simulate(const SimulateOptions& options, const std::string& content,
                     int* status = nullptr) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int rc = RunSimulation(options, content, std::nullopt, out, err);
    // Reads a stream from its start and closes it, so it can be called once per stream. Both
    // streams go through it, even when the error text is not used, because this is where they are
    // closed.
    auto text = [](std::FILE* f) {
        std::rewind(f);
        std::string s;
        // The character stays an int until it has been compared, since EOF lies outside the range
        // of byte values.
        for (int c; (c = std::fgetc(f)) != EOF;)
            s += static_cast<char>(c);
        std::fclose(f);
        return s;
    };
    const std::string lines = text(out), errors = text(err);
    if (status)
        *status = rc;
    else
        EXPECT_EQ(rc, 0) << errors;
    return lines;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline, and a newline at the end adds no empty last line; empty text
    // gives an empty vector.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Two personas over seeds 1 to kLastSeed, so eight campaigns when kLastSeed is 4. The command line
// in the last test spells out the same values and has to change with these.
SimulateOptions Small() {
    SimulateOptions o;
    o.personas = {Persona::Planner, Persona::Random};
    o.firstSeed = 1;
    o.lastSeed = kLastSeed;
    o.attempts = 3;
    return o;
}

TEST(Simulation, OneLinePerLevelInCampaignOrder) {
    const ThreeLevels content;
    const std::vector<std::string> lines = Split(Simulate(Small(), content.Path()));
    ASSERT_FALSE(lines.empty());
    std::vector<std::pair<std::string, std::uint64_t>> campaigns;
    int expectedLevel = 0;
    for (const std::string& text : lines) {
        SCOPED_TRACE(text);
        const json line = json::parse(text);
        // The ten keys are the ones read below: persona, seed, level, attempts, won, turns, kills,
        // balance, upgrades and seconds. A field added or dropped in the output fails here.
        ASSERT_EQ(line.size(), 10u);
        const std::pair campaign{line["persona"].get<std::string>(),
                                 line["seed"].get<std::uint64_t>()};
        // Only the latest campaign is compared, so lines of two campaigns mixed together would
        // list one of them twice and fail the comparison with the expected list.
        if (campaigns.empty() || campaigns.back() != campaign) {
            campaigns.push_back(campaign);
            expectedLevel = 1;
        }
        EXPECT_EQ(line["level"], expectedLevel++) << "the saved level counter at the start";
        const int attempts = line["attempts"];
        EXPECT_GE(attempts, 1);
        EXPECT_LE(attempts, 3);
        if (line["won"].get<bool>()) {
            EXPECT_GT(line["turns"].get<int>(), 0);
            EXPECT_GT(line["kills"].get<int>(), 0);
        } else {
            EXPECT_EQ(attempts, 3) << "a campaign gives up only at the cap";
            EXPECT_TRUE(line["turns"].is_null() && line["kills"].is_null());
        }
        EXPECT_GE(line["balance"].get<int>(), 0);
        EXPECT_GE(line["upgrades"]["power"].get<int>(), 1);
        EXPECT_GE(line["upgrades"]["money"].get<int>(), 1);
        EXPECT_GT(line["seconds"].get<double>(), 0);
        // Leaves the test at the first bad line, so one fault is not reported again for every line
        // after it.
        ASSERT_FALSE(::testing::Test::HasFailure());
    }
    // Every persona and seed, persona by persona, seeds in order; the planner wins them all.
    std::vector<std::pair<std::string, std::uint64_t>> expected;
    for (const char* persona : {"planner", "random"})
        for (std::uint64_t seed = 1; seed <= kLastSeed; ++seed)
            expected.push_back({persona, seed});
    EXPECT_EQ(campaigns, expected);
    for (std::uint64_t seed = 1; seed <= kLastSeed; ++seed) {
        // Relies on the planner's campaigns coming first with three lines each: seed 1 ends at
        // lines[2], seed 2 at lines[5].
        const json last = json::parse(lines[seed * kLevels - 1]);
        EXPECT_EQ(last["level"], kLevels);
        EXPECT_TRUE(last["won"].get<bool>());
    }
    // The first level is entered with the first-run values; a win saves the balance on.
    const json config = json::parse(std::ifstream(content.Path() + "/config.json"));
    // Both lines belong to the planner's campaign with seed 1, so the second shows the balance
    // carried over from the level just won.
    const json first = json::parse(lines[0]), second = json::parse(lines[1]);
    EXPECT_EQ(first["balance"], config["balance"]["initialBalance"]);
    EXPECT_EQ(first["upgrades"], (json{{"power", config["countTowersPowerUpgrade"]},
                                       {"money", config["countAddedMoneyPercentUpgrade"]}}));
    EXPECT_GT(second["balance"].get<int>(), first["balance"].get<int>());
}

// A campaign's lines depend on its persona and seed only: the threads, how many and in what
// order they finish, change nothing, and the shards' lines together are the whole.
TEST(Simulation, SameLinesWhateverTheJobsAndShards) {
    const ThreeLevels content;
    SimulateOptions options = Small();
    // A single job gives the reference text; eight jobs must reproduce it byte for byte, order
    // included.
    options.jobs = 1;
    const std::string one = Simulate(options, content.Path());
    options.jobs = 8;
    EXPECT_EQ(Simulate(options, content.Path()), one);

    std::vector<std::string> shards;
    options.shards = 3;
    // The option itself is the loop variable and counts from 1; jobs is still 8 here.
    for (options.shard = 1; options.shard <= 3; ++options.shard) {
        const std::vector<std::string> part = Split(Simulate(options, content.Path()));
        for (const std::string& line : part) {
            const std::uint64_t seed = json::parse(line)["seed"];
            // Seeds are dealt out in turn: with seeds 1 to 4, shard 1 plays 1 and 4, shard 2 plays
            // 2 and shard 3 plays 3. With only two seeds the third shard prints nothing and must
            // still return 0.
            EXPECT_EQ((seed - 1) % 3, static_cast<std::uint64_t>(options.shard - 1)) << line;
        }
        shards.insert(shards.end(), part.begin(), part.end());
    }
    std::vector<std::string> whole = Split(one);
    // Joined shards come in another order than the whole run, so both sides are sorted. Duplicates
    // survive sorting, so a line played twice is caught as surely as a missing one.
    std::sort(whole.begin(), whole.end());
    std::sort(shards.begin(), shards.end());
    EXPECT_EQ(shards, whole);
}

TEST(Simulation, BadContentStopsBeforeAnythingIsPlayed) {
    engine::ScratchDir content;
    fs::copy(BB_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    json config = json::parse(content.Read("config.json"));
    config["health"][1] = json::array({5, 2});
    content.Write("config.json", config.dump());
    int status = 0;
    // Passing a status pointer keeps the nonzero code from failing inside the helper; the code
    // must be exactly 2, with no line printed.
    EXPECT_EQ(Simulate(Small(), content.Path().string(), &status), "");
    EXPECT_EQ(status, 2);
}

// The game executable: a simulation reads its content and writes nothing, neither in the folder
// it runs in nor where the game keeps its data, and prints what the library prints.
TEST(Simulation, TheGameSimulatesWithoutWritingAnyFile) {
    const ThreeLevels content;
    // Lists each path with its size, directories as 0. Sorting is needed because the directory
    // iterator promises no order.
    const auto files = [&] {
        std::vector<std::pair<fs::path, std::uintmax_t>> listed;
        for (const auto& entry : fs::recursive_directory_iterator(content.Path()))
            listed.push_back({entry.path(), entry.is_regular_file() ? entry.file_size() : 0});
        std::sort(listed.begin(), listed.end());
        return listed;
    };
    const auto before = files();
    // The output files get a folder of their own, since cwd and home must still be empty at the
    // end.
    engine::ScratchDir cwd, home, out;
    const auto quote = [](const fs::path& p) { return "'" + p.string() + "'"; };
    // HOME and XDG_DATA_HOME both point into the scratch home, so a data file placed through
    // either would turn up in the check below.
    const std::string command = "cd " + quote(cwd.Path()) + " && HOME=" + quote(home.Path()) +
                                " XDG_DATA_HOME=" + quote(home.Path()) + " " +
                                quote(BB_GAME_BINARY) + " --simulate --content " +
                                quote(content.Path()) + " --personas planner,random --seeds 1-" +
                                std::to_string(kLastSeed) + " --attempts 3 --jobs 2 > " +
                                quote(out / "lines") + " 2> " + quote(out / "err");
    const int rc = std::system(command.c_str());
    // The exit status has a meaning only if the shell ended normally, so this is checked before
    // WEXITSTATUS is used.
    ASSERT_TRUE(WIFEXITED(rc)) << command;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << out.Read("err");
    EXPECT_EQ(out.Read("err"), "");
    EXPECT_EQ(out.Read("lines"), Simulate(Small(), content.Path()));
    EXPECT_TRUE(fs::is_empty(cwd.Path()));
    EXPECT_TRUE(fs::is_empty(home.Path()));
    EXPECT_EQ(files(), before) << "the content is only read";
}

}  // namespace
}  // namespace app
