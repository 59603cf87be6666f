#pragma once
// The player's saved key-value store (progress, settings). Each key holds one kind of value at
// a time; setting it as another kind replaces it. Reading a missing key returns the caller's
// default. A key stored as another kind (a hand edit, another tool) is returned when nothing is
// lost by converting it (a whole float read as an integer, an integer read as a float) and moved
// to its right kind with a warning; otherwise the caller gets its default, the entry stays as it
// is (said once per key), and should the game then replace it with another kind, the file that
// held it is kept aside first.
//
// Writes only change memory and mark the store unsaved; Save() makes prefs.json match memory,
// atomically, after making the file it replaces the backup (prefs.json.bak, written the same
// way). The world a store is bound to writes unsaved changes by itself (WorldPrefs), and the
// store's destructor writes whatever is still pending, so an orderly shutdown never drops
// progress. A write that failed is not retried until something changes or Save() is called, so
// each failure is reported once.
//
// Loading never loses the player's progress to a bad moment:
// - a missing file means an empty store (or the backup, if there is one);
// - a file that cannot be read now (an I/O error, not a regular file, a symbolic link, too
//   large) is not judged: it stays where it is, untouched, and nothing is saved this run (one
//   warning says so);
// - a file that is not shaped like what Save() writes is moved aside as
//   prefs.json.corrupt-<time> with a warning, and the backup is used instead; only when that
//   cannot be used either does play start empty, and StartedFresh() then tells the game;
// - single entries of the wrong kind, and keys given twice, are dropped with a warning naming
//   each key; every other entry is kept, a copy of the original file is kept aside under the
//   same kind of name, and the cleaned store is written at the next save.
// The original bytes are never overwritten in place without a copy.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/prefs_codec.hpp"

namespace engine {

class PrefsStore {
  public:
    static constexpr std::string_view kFileName = "prefs.json";
    static constexpr std::string_view kBackupName = "prefs.json.bak";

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

    // Writes now. Returns false, with the file and OS error logged, if the file could not be
    // written; the previous file is then still intact. Always true for a memory-only store.
    // False without a word while saving is off (said once, at load).
    bool Save();
    // Writes only if there are unsaved changes that have not already failed to be written.
    // False when changes remain unsaved.
    bool SavePending();
    // Memory differs from the file. Never for a memory-only store.
    bool HasUnsavedChanges() const { return unsaved_; }

    // Empty for a memory-only store.
    const std::optional<std::filesystem::path>& FilePath() const { return file_; }

    // There was saved progress, but neither the file nor its backup could be used, so play
    // starts from first-run values (the damaged files are kept aside). The game says so.
    bool StartedFresh() const { return startedFresh_; }

  private:
    void Load();
    void LoadBackup(const std::string& mainTrouble, bool firstRunIfMissing);
    void Accept(const std::filesystem::path& from, const std::string& bytes,
                PrefsDecodeResult decoded);
    void BlockSaving(const std::string& trouble);
    void KeepCopyOfFileWithBadEntries(std::string_view bytes,
                                      const std::vector<std::string>& dropped);
    void KeepCopyBeforeReplacingUnreadable(std::string_view key, const PrefValue& value);
    void WriteBackup(const std::string& text);
    void Put(std::string_view key, PrefValue value);
    void MarkChanged() const;
    template <typename T>
    T Read(std::string_view key, T fallback) const;

    std::optional<std::filesystem::path> file_;
    std::optional<std::filesystem::path> backup_;
    // Reads may move an entry stored as the wrong kind to its right kind (which is then
    // unsaved), and note the entries they could not read.
    mutable PrefsMap values_;
    mutable bool unsaved_ = false;
    // The last write failed and nothing has changed since.
    mutable bool lastWriteFailed_ = false;
    mutable std::set<std::string, std::less<>> mismatchReported_;
    // Saving is off for this run: the file there could not be read, or could not be kept aside
    // before being replaced.
    bool saveBlocked_ = false;
    bool startedFresh_ = false;
    // The bytes of the last good file on disk (loaded or saved): the next backup.
    std::optional<std::string> lastGood_;
    bool backupHoldsLastGood_ = false;
    // Where the values were loaded from (the file or its backup).
    std::optional<std::filesystem::path> loadedFrom_;
    bool copiedBeforeReplacing_ = false;
};

}  // namespace engine
