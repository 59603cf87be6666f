#pragma once
// Starts helper programs (like the desktop's URL opener) without waiting for them. The game loop
// must never block, so finished children are collected on later calls instead of waited for.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

class DetachedSpawner {
  public:
    DetachedSpawner() = default;
    ~DetachedSpawner() { ReapFinished(); }
    DetachedSpawner(const DetachedSpawner&) = delete;
    DetachedSpawner& operator=(const DetachedSpawner&) = delete;

    // argv[0] is looked up on PATH; no shell is involved. Returns false, with an error logged,
    // if the program could not be started.
    bool Spawn(const std::vector<std::string>& argv);

    // Children started and not yet seen to exit.
    size_t RunningCount() const { return running_.size(); }
    void ReapFinished();

  private:
    std::vector<pid_t> running_;
};

}  // namespace engine
