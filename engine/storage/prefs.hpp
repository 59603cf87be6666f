#pragma once
// Static access to the current PrefsStore for game code:
//   Prefs::SetInt("Level", 2); Prefs::Save();
// The app binds its file-backed store at start-up. Until something is bound (and in tools or
// tests that never bind), calls go to a process-wide memory-only store, so they always work but
// nothing reaches disk.
#include "engine/storage/prefs_store.hpp"

namespace engine {

class Prefs {
  public:
    // Pass nullptr to go back to the memory-only store. Returns what was bound before (nullptr
    // for the memory-only store). The bound store must outlive its binding.
    static PrefsStore* Bind(PrefsStore* store);
    static PrefsStore& Current();

    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) {
        return Current().GetInt(key, fallback);
    }
    static float GetFloat(std::string_view key, float fallback = 0.0f) {
        return Current().GetFloat(key, fallback);
    }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Current().GetString(key, fallback);
    }
    static void SetInt(std::string_view key, std::int32_t value) { Current().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        Current().SetString(key, value);
    }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }
    static bool Save() { return Current().Save(); }
};

// Binds a store for the lifetime of a scope (tests, tools), then restores the previous binding.
class ScopedPrefsBinding {
  public:
    explicit ScopedPrefsBinding(PrefsStore& store) : previous_(Prefs::Bind(&store)) {}
    ~ScopedPrefsBinding() { Prefs::Bind(previous_); }
    ScopedPrefsBinding(const ScopedPrefsBinding&) = delete;
    ScopedPrefsBinding& operator=(const ScopedPrefsBinding&) = delete;

  private:
    PrefsStore* previous_;
};

}  // namespace engine
