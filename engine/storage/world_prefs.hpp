#pragma once
// The saved store one world uses, and when that world writes its changes to disk. A world
// starts with a memory-only store of its own (so two worlds never share one); the app binds
// its file-backed store. Unsaved changes are written at the end of a frame, at most once per
// second of the world's real time while changes keep coming (so a change is on disk within a
// second without a write every frame), and at once when the game quits or the front end
// flushes (pause, focus loss, a hidden page).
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

    // Writes unsaved changes now. False when some remain unsaved (the store has said why).
    bool Flush() { return store().SavePending(); }

  private:
    PrefsStore memoryOnly_;
    PrefsStore* bound_ = nullptr;
    double lastWrite_ = -std::numeric_limits<double>::infinity();
};

}  // namespace engine
