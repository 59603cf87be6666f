#include "engine/services/detached_spawner.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.hpp"

// The process environment, declared by <unistd.h> with C linkage.
extern "C" char** environ;

namespace engine {

bool DetachedSpawner::Spawn(const std::vector<std::string>& argv) {
    ReapFinished();
    if (argv.empty()) {
        Log::Error("Spawn: no program given");
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        Log::Error("Spawn: cannot start " + argv[0] + ": " + std::strerror(error));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void DetachedSpawner::ReapFinished() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        const pid_t result = ::waitpid(pid, &status, WNOHANG);
        // Gone for good either way: exited now, or no longer ours to wait for.
        return result == pid || result < 0;
    });
}

}  // namespace engine
