#pragma once
// The saved store one world uses, and when that world writes its changes to disk. A world
// starts with a memory-only store of its own (so two worlds never share one); the app binds
// its file-backed store. Unsaved changes are written at the end of a frame, at most once per
// second of the world's real time while changes keep coming (so a change is on disk within a
// second without a write every frame), and at once when the game quits or the front end
// flushes (pause, focus loss, a hidden page). The game's own requests to save go by the same
// clock: a save asked for within a second of the last write is left to the autosave, so a burst
// of them (a level ending) costs one write, and a headless run on the fake clock writes as often
// per game second as a window does per real second.
#include <limits>

#include "engine/storage/prefs_store.hpp"

namespace engine {

class WorldPrefs {
  public:
    static constexpr double kAutosaveSeconds = 1.0;

    PrefsStore& store() { return bound_ ? *bound_ : memoryOnly_; }

    // nullptr goes back to the memory-only store. Returns what was bound before (nullptr for
    // the memory-only store). The bound store must outlive its binding.
    PrefsStore* Bind(PrefsStore* store);

    // The last step of a frame, at the world's real time `realtime`.
    void EndOfFrame(double realtime, bool quitRequested);

    // The game asks for its changes to be saved, at the world's real time `realtime`: written
    // now unless the last write was less than a second ago, when the autosave writes them
    // within that second. False when a write now failed (the store has said why).
    bool Save(double realtime);

    // Writes unsaved changes now. False when some remain unsaved (the store has said why).
    bool Flush() { return store().SavePending(); }

  private:
    PrefsStore memoryOnly_;
    PrefsStore* bound_ = nullptr;
    double lastWrite_ = -std::numeric_limits<double>::infinity();
};

}  // namespace engine
