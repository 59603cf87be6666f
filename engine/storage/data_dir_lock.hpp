#pragma once
// One copy of the game per data folder: two writing the same prefs.json would each overwrite
// the other's progress. The lock is advisory (flock on `<dataDir>/instance.lock`), held from
// construction to destruction, and tied to its own open file, so a second lock on the same
// folder is refused in this process as well as in any other. It goes away with the process,
// however that ends. The browser build has one page per storage and takes no lock.
#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
  public:
    static constexpr const char* kFileName = "instance.lock";

    enum class State {
        Held,
        InUse,        // another holder has it
        Unavailable,  // the lock file could not be made or locked; error() says why
    };

    // Creates the folder if it is missing.
    explicit DataDirLock(const std::filesystem::path& dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State state() const { return state_; }
    // For InUse and Unavailable: a sentence naming the folder.
    const std::string& error() const { return error_; }

  private:
    State state_ = State::Held;
    std::string error_;
    [[maybe_unused]] int fd_ = -1;  // unused on the web, which takes no lock
};

}  // namespace engine
