// Kills a process that saves prefs in a loop at many different moments and checks that every
// time the file left behind is one complete save, never a torn or mixed one. This is the one
// test that uses real processes and real time; it stays bounded by a fixed number of rounds.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "tests/engine/storage/save_loop_payload.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

extern char** environ;

namespace engine {
namespace {

// Starts the save loop and returns once it has loaded and is about to save, or -1.
pid_t StartSaveLoop(const std::filesystem::path& dataDir) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, ready[0]);
    ::posix_spawn_file_actions_addclose(&actions, ready[1]);
    std::string exe = PREFS_SAVE_LOOP_EXE;
    std::string dir = dataDir.string();
    char* argv[] = {exe.data(), dir.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ) != 0)
        pid = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    char byte = 0;
    // Returns at the child's first output line, or at end of file if it died first.
    if (pid > 0 && ::read(ready[0], &byte, 1) != 1)
        ADD_FAILURE() << "save loop did not start";
    ::close(ready[0]);
    return pid;
}

TEST(PrefsKillTest, KilledMidSaveAlwaysLeavesOneWholeSave) {
    ScratchDir dir;
    std::minstd_rand delays(20240611);  // fixed seed: the same spread of kill moments each run
    std::int32_t lastCounter = 0;
    int roundsWithProgress = 0;
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = StartSaveLoop(dir.Path());
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delays() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "save loop stopped by itself, exit status "
                                         << WEXITSTATUS(status) << " in round " << round;

        if (!std::filesystem::exists(dir / "prefs.json")) {
            ASSERT_EQ(lastCounter, 0) << "a saved file vanished in round " << round;
            continue;
        }
        LogCapture log;
        const PrefsStore store(dir.Path());
        ASSERT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
        const std::int32_t counter = store.GetInt("Counter", -1);
        ASSERT_GE(counter, lastCounter) << "round " << round;
        ASSERT_EQ(store.GetFloat("Ratio", -1.0f), SaveLoopRatio(counter)) << "round " << round;
        ASSERT_TRUE(store.GetString("Payload") == SaveLoopPayload(counter))
            << "payload does not belong to counter " << counter << " in round " << round;
        if (counter > lastCounter)
            ++roundsWithProgress;
        lastCounter = counter;
    }
    // Kills that all landed before the first save would prove nothing.
    EXPECT_GT(roundsWithProgress, kRounds / 4);
}

}  // namespace
}  // namespace engine
