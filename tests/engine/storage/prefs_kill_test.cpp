// Kills a process that saves prefs in a loop at many different moments and checks that every
// time the file left behind is one complete save, never a torn or mixed one, and, when the
// world's autosave does the saving, never older than the last save the process reported done.
// These are the tests that use real processes and real time: each runs until it has seen what
// it needs, within a fixed number of rounds, however slowly the machine runs.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "tests/engine/storage/save_loop_payload.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

extern char** environ;

namespace engine {
namespace {

struct SaveLoop {
    pid_t pid = -1;
    int output = -1;     // the read end of the child's standard output
    std::string before;  // what it printed up to and including its "ready" line
};

// Starts the save loop and returns once it says it is ready (pid -1 if not): loaded and about to
// save, or, with autosave, past its first save.
SaveLoop StartSaveLoop(const std::filesystem::path& dataDir, bool autosave) {
    int ready[2];
    if (::pipe(ready) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, ready[0]);
    ::posix_spawn_file_actions_addclose(&actions, ready[1]);
    std::string exe = PREFS_SAVE_LOOP_EXE;
    std::string dir = dataDir.string();
    std::string mode = "--autosave";
    char* argv[] = {exe.data(), dir.data(), autosave ? mode.data() : nullptr, nullptr};
    SaveLoop loop;
    if (::posix_spawn(&loop.pid, exe.c_str(), &actions, nullptr, argv, environ) != 0)
        loop.pid = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    loop.output = ready[0];
    // Returns at the child's "ready" line, or at end of file if it died first.
    char byte = 0;
    while (loop.pid > 0 && !loop.before.ends_with("ready\n")) {
        if (::read(loop.output, &byte, 1) != 1) {
            ADD_FAILURE() << "save loop did not start";
            break;
        }
        loop.before.push_back(byte);
    }
    return loop;
}

// Kills the loop after `delay`; returns the rest of what it printed.
std::string KillAfter(SaveLoop& loop, std::chrono::microseconds delay, int round) {
    std::this_thread::sleep_for(delay);
    ::kill(loop.pid, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(loop.pid, &status, 0), loop.pid);
    EXPECT_TRUE(WIFSIGNALED(status)) << "save loop stopped by itself, exit status "
                                     << WEXITSTATUS(status) << " in round " << round;
    std::string output = loop.before;
    char buffer[4096];
    for (ssize_t got; (got = ::read(loop.output, buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    ::close(loop.output);
    return output;
}

// The counter the last complete "saved N" line promised to be on disk, or 0.
std::int32_t LastPromised(const std::string& output) {
    const std::size_t end = output.rfind('\n');
    if (end == std::string::npos)
        return 0;
    const std::size_t start = output.rfind("saved ", end);
    if (start == std::string::npos)
        return 0;
    return std::stoi(output.substr(start + 6, end - start - 6));
}

// Checks that the folder holds one whole save no older than `lastCounter`; returns its counter
// (0 for no file at all).
std::int32_t CheckOneWholeSave(const ScratchDir& dir, std::int32_t lastCounter, int round) {
    if (!std::filesystem::exists(dir / "prefs.json")) {
        EXPECT_EQ(lastCounter, 0) << "a saved file vanished in round " << round;
        return 0;
    }
    LogCapture log;
    const PrefsStore store(dir.Path());
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
    const std::int32_t counter = store.GetInt("Counter", -1);
    EXPECT_GE(counter, lastCounter) << "round " << round;
    EXPECT_EQ(store.GetFloat("Ratio", -1.0f), SaveLoopRatio(counter)) << "round " << round;
    EXPECT_TRUE(store.GetString("Payload") == SaveLoopPayload(counter))
        << "payload does not belong to counter " << counter << " in round " << round;
    return counter;
}

struct KillRounds {
    int rounds = 0;
    int withProgress = 0;  // the file moved on since the round before
    int withAPromise = 0;  // the loop reported a newer save done before it was killed
};

// Kill moments are drawn from a window after the loop's "ready" that follows the machine's pace:
// it widens after a round killed before any new save was done and narrows after one killed
// later, so about half the kills land in the loop's first save, on a fast machine or a loaded one.
class KillWindow {
  public:
    explicit KillWindow(unsigned seed) : moments_(seed) {}
    std::chrono::microseconds Next() { return std::chrono::microseconds(moments_() % width_us_); }
    void Saw(bool progress) {
        width_us_ = progress ? std::max(kNarrowest, width_us_ * 4 / 5)
                             : std::min(kWidest, width_us_ * 5 / 4);
    }

  private:
    static constexpr unsigned kNarrowest = 1000;
    static constexpr unsigned kWidest = 500000;
    std::minstd_rand moments_;  // fixed seed: the same kill moments while the pace is the same
    unsigned width_us_ = 20000;
};

// Starts and kills the loop in one folder, checking the file after each kill, until `enough`
// says the rounds so far prove the point or `maxRounds` have run.
template <typename Enough>
KillRounds RunKillRounds(bool autosave, unsigned seed, int maxRounds, Enough enough) {
    ScratchDir dir;
    KillWindow window(seed);
    std::int32_t lastCounter = 0;
    KillRounds seen;
    while (seen.rounds < maxRounds && !enough(seen) && !::testing::Test::HasFailure()) {
        const int round = seen.rounds++;
        SaveLoop child = StartSaveLoop(dir.Path(), autosave);
        if (child.pid <= 0) {
            ADD_FAILURE() << "cannot start the save loop";
            break;
        }
        const std::string output = KillAfter(child, window.Next(), round);
        if (::testing::Test::HasFailure())
            break;
        const std::int32_t promised = LastPromised(output);
        const std::int32_t counter = CheckOneWholeSave(dir, std::max(lastCounter, promised), round);
        seen.withProgress += counter > lastCounter;
        seen.withAPromise += promised > lastCounter;
        // With autosave every round moves the file on (the loop is ready after a save), so the
        // window keeps its first width.
        if (!autosave)
            window.Saw(counter > lastCounter);
        lastCounter = counter;
    }
    return seen;
}

TEST(PrefsKillTest, KilledMidSaveAlwaysLeavesOneWholeSave) {
    // Kills that all landed before the first save would prove nothing: enough must come after a
    // newer save was done.
    constexpr int kMinRounds = 60;
    constexpr int kWithProgress = 20;
    constexpr int kMaxRounds = 400;
    const KillRounds seen = RunKillRounds(false, 20240611, kMaxRounds, [](const KillRounds& k) {
        return k.rounds >= kMinRounds && k.withProgress >= kWithProgress;
    });
    EXPECT_GE(seen.withProgress, kWithProgress)
        << "too few of " << seen.rounds << " rounds were killed after the loop had saved";
}

TEST(PrefsKillTest, KilledAfterAnAutosaveLosesNothingItSaved) {
    constexpr int kRounds = 40;
    const KillRounds seen =
        RunKillRounds(true, 20240612, kRounds, [](const KillRounds&) { return false; });
    // Each loop says it is ready only once it has promised a save, so every round is killed
    // after an autosave point, however slowly the machine runs.
    EXPECT_EQ(seen.withAPromise, kRounds);
}

}  // namespace
}  // namespace engine
