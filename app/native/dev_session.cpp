/*
 * Adds optional recording, replay and a final state dump to one run of the game. Open prepares
 * what the options name, Attach hooks it into the world, and Finish unhooks it and reports write
 * errors, so the calls must come in that order. An option left out leaves its member empty and the
 * later steps pass over it.
 */
#include "app/native/dev_session.hpp"

#include <fstream>

#include "app/native/replay_file.hpp"
#include "engine/input/input_system.hpp"
#include "game/observation/game_sections.hpp"
#include "game/observation/state_snapshot.hpp"

namespace app {
namespace {

bool WriteState(engine::World& world, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    out << world.Use<game::dev::StateSnapshot>().Take().dump(2) << '\n';
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream's state.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

bool DevSession::Open(const Options& options, std::string& error) {
    // The replay is read first: recording over the file being replayed must not empty it.
    if (options.replay && !(replayLines_ = ReadReplayFile(*options.replay, error)))
        return false;
    recordPath_ = options.record;
    statePath_ = options.stateOut;
    if (recordPath_) {
        recorder_ = std::make_unique<InputRecorder>(*recordPath_);
        if (!recorder_->ok()) {
            error = "cannot write the recording " + *recordPath_;
            return false;
        }
    }
    return true;
}

void DevSession::Attach(engine::World& world) {
    if (recorder_)
        recorder_->Attach(world);
    if (replayLines_) {
        // The lines are moved out, so they can be handed over only once. This object keeps owning
        // the source; the input system is given a plain pointer, which Finish clears.
        replay_ = std::make_unique<ReplaySource>(std::move(*replayLines_), world.screen());
        world.Use<engine::InputSystem>().SetSource(replay_.get());
    }
    if (statePath_)
        game::dev::AddGameSections(world.Use<game::dev::StateSnapshot>());
}

bool DevSession::Finish(engine::World& world, std::string& error) {
    if (replay_)
        world.Use<engine::InputSystem>().SetSource(nullptr);
    error.clear();
    if (recorder_) {
        recorder_->Detach(world);
        if (!recorder_->ok())
            error = "cannot write the recording " + *recordPath_;
    }
    // The state is written even when the recording failed; both messages are then joined with a
    // semicolon.
    if (statePath_ && !WriteState(world, *statePath_))
        error += (error.empty() ? "" : "; ") + ("cannot write the state " + *statePath_);
    return error.empty();
}

}  // namespace app
