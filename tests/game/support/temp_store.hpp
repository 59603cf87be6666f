#pragma once
// A file-backed store in a scratch folder, bound as the game's store for one test.
#include "engine/storage/prefs.hpp"
#include "storage/scratch_dir.hpp"

namespace test {

class TempStore {
  public:
    TempStore() : store_(dir_.Path()), binding_(store_) {}
    const std::filesystem::path& dir() const { return dir_.Path(); }
    engine::PrefsStore& store() { return store_; }

  private:
    engine::ScratchDir dir_;
    engine::PrefsStore store_;
    engine::ScopedPrefsBinding binding_;
};

}  // namespace test
