#pragma once
// A file-backed store in a scratch folder, bound as the game's store for one test: to a world
// (declared before it, so the binding ends first), or for code that runs without one.
#include "engine/core/world.hpp"
#include "engine/storage/prefs.hpp"
#include "storage/scratch_dir.hpp"

namespace test {

class TempStore {
  public:
    TempStore() : store_(dir_.Path()), binding_(store_) {}
    explicit TempStore(engine::World& world) : store_(dir_.Path()), binding_(world, store_) {}
    const std::filesystem::path& dir() const { return dir_.Path(); }
    engine::PrefsStore& store() { return store_; }

  private:
    engine::ScratchDir dir_;
    engine::PrefsStore store_;
    engine::ScopedPrefsBinding binding_;
};

}  // namespace test
