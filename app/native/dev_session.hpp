#pragma once
// The developer side of one run of the game: recording the input the engine receives, replaying
// a recording in place of the window's input, and writing the game's state when the run ends.
// None of it changes how the game plays.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/native/input_line.hpp"
#include "app/native/input_recorder.hpp"
#include "app/native/options.hpp"
#include "app/native/replay_source.hpp"
#include "engine/core/world.hpp"

namespace app {

class DevSession {
  public:
    DevSession() = default;
    DevSession(const DevSession&) = delete;
    DevSession& operator=(const DevSession&) = delete;

    // Reads the replay and opens the recording the options name, before the game starts; false
    // with a message (a malformed replay names its file and line).
    bool Open(const Options& options, std::string& error);
    // Before the first frame.
    void Attach(engine::World& world);
    // After the last frame: stops listening and writes the state file; false with a message.
    bool Finish(engine::World& world, std::string& error);

  private:
    std::optional<std::string> recordPath_;
    std::optional<std::vector<InputLine>> replayLines_;
    std::optional<std::string> statePath_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<ReplaySource> replay_;
};

}  // namespace app
