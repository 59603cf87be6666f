#pragma once
// The player's saved key-value store (progress, settings). Each key holds one kind of value at
// a time; setting it as another kind replaces it. Reading a missing key, or one stored as
// another kind, returns the caller's default.
//
// Writes only change memory; Save() makes prefs.json match memory, atomically. The store also
// saves in its destructor when there are unsaved writes, so an orderly shutdown never drops
// progress; the app only has to keep the store alive until then.
//
// Loading: a missing file means an empty store. A file that cannot be read or is not exactly
// what Save() writes is moved aside as prefs.json.corrupt-<time> with a warning, and play starts
// empty; one bad entry condemns the whole file so a half-trusted file is never merged into new
// progress. The original bytes are never overwritten in place.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/prefs_codec.hpp"

namespace engine {

class PrefsStore {
  public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Memory only: nothing is read or written.
    PrefsStore() = default;
    // Backed by `<dataDir>/prefs.json`, loaded now; the folder is created on the first save.
    explicit PrefsStore(const std::filesystem::path& dataDir);
    ~PrefsStore();

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Keys and string values must be valid UTF-8 and floats finite, since the file could not hold
    // anything else; such writes are refused with a warning and the old value stays.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Returns false, with the file and OS error logged, if the file could not be written; the
    // previous file is then still intact. Always true for a memory-only store.
    bool Save();

    // Empty for a memory-only store.
    const std::optional<std::filesystem::path>& FilePath() const { return file_; }

  private:
    void Load();
    void Put(std::string_view key, PrefValue value);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::optional<std::filesystem::path> file_;
    PrefsMap values_;
    bool unsaved_ = false;
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool saveBlocked_ = false;
};

}  // namespace engine
