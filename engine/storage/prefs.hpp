#pragma once
// Static access to the current world's PrefsStore for game code:
//   Prefs::SetInt("Level", 2); Prefs::Save();
// Calls go to World::Current()'s store (see WorldPrefs), and Save() follows its autosave's
// clock. Outside any world (tools, tests of
// plain classes) they go to a memory-only store of the thread, unless a store is bound there.
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/world_prefs.hpp"

namespace engine {

class World;

class Prefs {
  public:
    static PrefsStore& Current() { return Holder().store(); }
    // World::Current()'s, or the thread's world-less one.
    static WorldPrefs& Holder();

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
    // In a world, by the world's save policy (WorldPrefs::Save); without one, at once.
    static bool Save();
};

// Binds a store for the lifetime of a scope (tests, tools), then restores the previous binding.
class ScopedPrefsBinding {
  public:
    ScopedPrefsBinding(World& world, PrefsStore& store);
    // Binds where Prefs calls go now: World::Current(), which must then outlive the binding,
    // or with no world the thread's world-less store.
    explicit ScopedPrefsBinding(PrefsStore& store)
        : holder_(Prefs::Holder()), previous_(holder_.Bind(&store)) {}
    ~ScopedPrefsBinding() { holder_.Bind(previous_); }
    ScopedPrefsBinding(const ScopedPrefsBinding&) = delete;
    ScopedPrefsBinding& operator=(const ScopedPrefsBinding&) = delete;

  private:
    WorldPrefs& holder_;
    PrefsStore* previous_;
};

}  // namespace engine
