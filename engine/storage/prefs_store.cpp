#include "engine/storage/prefs_store.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/storage/file_io.hpp"
#include "engine/storage/utf8.hpp"

namespace engine {
namespace {

constexpr const char* kSectionOf[] = {"ints", "floats", "strings"};
constexpr const char* kKindOf[] = {"an integer", "a float", "a string"};

template <typename T>
constexpr std::size_t kIndexOf = std::is_same_v<T, std::int32_t> ? 0
                                 : std::is_same_v<T, float>      ? 1
                                                                 : 2;

// The value `stored` reads as when a T is asked for, if nothing is lost on the way.
template <typename T>
std::optional<T> ExactAs(const PrefValue& stored) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        if (const auto* f = std::get_if<float>(&stored)) {
            // 2^31 is a float; everything below it that is whole fits.
            if (std::trunc(*f) == *f && *f >= -2147483648.0f && *f < 2147483648.0f)
                return static_cast<std::int32_t>(*f);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (const auto* i = std::get_if<std::int32_t>(&stored)) {
            const float f = static_cast<float>(*i);
            // Exact when it converts back; 2^31 itself is out of range, so test in 64 bits.
            if (static_cast<std::int64_t>(f) == static_cast<std::int64_t>(*i))
                return f;
        }
    }
    return std::nullopt;
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& dataDir)
    : file_(dataDir / kFileName), backup_(dataDir / kBackupName) {
    Load();
}

PrefsStore::~PrefsStore() {
    SavePending();
}

void PrefsStore::Load() {
    const FileReadResult read = ReadFileBytes(*file_, Links::Refuse);
    switch (read.status) {
        case FileReadResult::Status::Missing:
            // A crash right after a damaged file was moved aside leaves only the backup.
            LoadBackup("is missing", /*firstRunIfMissing=*/true);
            return;
        case FileReadResult::Status::Failed:
            saveBlocked_ = true;
            Log::Warning("Prefs: " + read.error +
                         "; leaving it as it is and saving nothing this run");
            return;
        case FileReadResult::Status::Ok:
            break;
    }
    PrefsDecodeResult decoded = DecodePrefs(read.bytes);
    if (decoded.values) {
        Accept(*file_, read.bytes, std::move(decoded));
        return;
    }
    const MoveAsideResult moved = MoveFileAside(*file_);
    if (moved.error) {
        BlockSaving("is damaged (" + decoded.error + ") and could not be moved aside (" +
                    *moved.error + ")");
    } else {
        Log::Warning("Prefs: " + file_->string() + " is damaged (" + decoded.error +
                     "); moved it to " + moved.aside.string());
    }
    LoadBackup("could not be read", /*firstRunIfMissing=*/false);
}

void PrefsStore::LoadBackup(const std::string& mainTrouble, bool firstRunIfMissing) {
    const FileReadResult read = ReadFileBytes(*backup_, Links::Refuse);
    std::string trouble;
    switch (read.status) {
        case FileReadResult::Status::Missing:
            if (firstRunIfMissing)
                return;
            trouble = "there is no backup";
            break;
        case FileReadResult::Status::Failed:
            // Left as it is: it may read again later, and the next backup replaces it anyway.
            trouble = "the backup cannot be used either (" + read.error + ")";
            break;
        case FileReadResult::Status::Ok: {
            PrefsDecodeResult decoded = DecodePrefs(read.bytes);
            if (decoded.values) {
                Log::Warning("Prefs: " + file_->string() + " " + mainTrouble +
                             "; using its backup " + backup_->string() +
                             ", the save before the last");
                Accept(*backup_, read.bytes, std::move(decoded));
                backupHoldsLastGood_ = true;
                // The main file is made whole again at the next save.
                MarkChanged();
                return;
            }
            const MoveAsideResult moved = MoveFileAside(*backup_);
            trouble = "the backup " + backup_->string() + " is damaged too (" + decoded.error + ")";
            if (!moved.error)
                trouble += "; moved it to " + moved.aside.string();
            break;
        }
    }
    startedFresh_ = true;
    Log::Warning("Prefs: " + file_->string() + " " + mainTrouble + " and " + trouble +
                 "; starting with empty prefs");
}

void PrefsStore::Accept(const std::filesystem::path& from, const std::string& bytes,
                        PrefsDecodeResult decoded) {
    values_ = std::move(*decoded.values);
    lastGood_ = bytes;
    loadedFrom_ = from;
    if (!decoded.dropped.empty())
        KeepCopyOfFileWithBadEntries(bytes, decoded.dropped);
}

void PrefsStore::KeepCopyOfFileWithBadEntries(std::string_view bytes,
                                              const std::vector<std::string>& dropped) {
    std::string list;
    for (const std::string& entry : dropped)
        list += (list.empty() ? "" : "; ") + entry;
    const MoveAsideResult copied = CopyFileAside(*loadedFrom_, bytes);
    if (copied.error) {
        BlockSaving("has bad entries (" + list + ") and no copy of it could be kept (" +
                    *copied.error + ")");
        return;
    }
    Log::Warning("Prefs: dropped " + std::to_string(dropped.size()) + " bad entr" +
                 (dropped.size() == 1 ? "y" : "ies") + " of " + loadedFrom_->string() + " (" +
                 list + "), kept the rest; the original is at " + copied.aside.string());
    MarkChanged();
}

void PrefsStore::BlockSaving(const std::string& trouble) {
    saveBlocked_ = true;
    Log::Error("Prefs: " + file_->string() + " " + trouble +
               "; nothing will be saved this run so it stays untouched");
}

bool PrefsStore::Save() {
    if (!file_)
        return true;
    if (saveBlocked_)
        return false;
    const std::string text = EncodePrefs(values_);
    std::optional<std::string> error;
    if (text.size() > kMaxFileBytes) {
        // It could not be read back.
        error = "the prefs are larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        WriteBackup(text);
        error = WriteFileDurably(*file_, text);
    }
    if (error) {
        Log::Error("Prefs: save failed, " + *error);
        lastWriteFailed_ = true;
        return false;
    }
    if (lastGood_ != text) {
        lastGood_ = text;
        backupHoldsLastGood_ = false;
    }
    unsaved_ = false;
    lastWriteFailed_ = false;
    return true;
}

// The file about to be replaced becomes the backup first, so a main file that is later found
// damaged costs at most the last save. A failure here is reported but does not stop the save:
// the main file's own write is atomic, and the player's newest progress matters most.
void PrefsStore::WriteBackup(const std::string& text) {
    if (!lastGood_ || backupHoldsLastGood_ || *lastGood_ == text)
        return;
    if (auto error = KeepAsBackup(*file_, *backup_, *lastGood_)) {
        Log::Error("Prefs: could not keep the backup, " + *error);
        return;
    }
    backupHoldsLastGood_ = true;
}

bool PrefsStore::SavePending() {
    if (!unsaved_)
        return true;
    if (lastWriteFailed_ || saveBlocked_)
        return false;
    return Save();
}

void PrefsStore::MarkChanged() const {
    unsaved_ = file_.has_value();
    lastWriteFailed_ = false;
}

template <typename T>
T PrefsStore::Read(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return fallback;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    constexpr std::size_t wanted = kIndexOf<T>;
    const std::size_t stored = found->second.index();
    if (const std::optional<T> exact = ExactAs<T>(found->second)) {
        // A hand edit or another tool put it in the wrong section: nothing is lost by moving it.
        found->second = *exact;
        MarkChanged();
        Log::Warning("Prefs: \"" + found->first + "\" was stored as " + kKindOf[stored] +
                     "; read it as " + kKindOf[wanted] + " and moved it to \"" +
                     kSectionOf[wanted] + "\"");
        return *exact;
    }
    if (mismatchReported_.insert(found->first).second) {
        Log::Warning("Prefs: \"" + found->first + "\" is stored as " + kKindOf[stored] +
                     ", not as " + kKindOf[wanted] + "; the game gets its default and the entry " +
                     "is kept as it is");
    }
    return fallback;
}

void PrefsStore::Put(std::string_view key, PrefValue value) {
    if (!IsValidUtf8(key)) {
        Log::Warning("Prefs: refused a key that is not valid UTF-8");
        return;
    }
    const auto* text = std::get_if<std::string>(&value);
    if (text && !IsValidUtf8(*text)) {
        Log::Warning("Prefs: refused a value for \"" + std::string(key) +
                     "\" that is not valid UTF-8");
        return;
    }
    const auto* number = std::get_if<float>(&value);
    if (number && !std::isfinite(*number)) {
        Log::Warning("Prefs: refused a non-finite float for \"" + std::string(key) + "\"");
        return;
    }
    KeepCopyBeforeReplacingUnreadable(key, value);
    values_.insert_or_assign(std::string(key), std::move(value));
    MarkChanged();
}

// An entry the game could not read (and so got its default for) is about to be replaced by
// another kind: the last file saved, which holds it, is kept aside first (once a run), so it is
// never lost to a default written back.
void PrefsStore::KeepCopyBeforeReplacingUnreadable(std::string_view key, const PrefValue& value) {
    if (copiedBeforeReplacing_ || !lastGood_)
        return;
    const auto found = values_.find(key);
    if (found == values_.end() || found->second.index() == value.index() ||
        mismatchReported_.find(key) == mismatchReported_.end())
        return;
    copiedBeforeReplacing_ = true;
    const MoveAsideResult copied = CopyFileAside(*file_, *lastGood_);
    if (copied.error) {
        Log::Error("Prefs: replacing \"" + std::string(key) + "\", " + *copied.error);
        return;
    }
    Log::Warning("Prefs: replacing \"" + std::string(key) + "\", which held " +
                 kKindOf[found->second.index()] + "; the file as it was is kept at " +
                 copied.aside.string());
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return Read<std::int32_t>(key, fallback);
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
    return Read<float>(key, fallback);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    return Read<std::string>(key, std::string(fallback));
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end())
        return;
    values_.erase(found);
    MarkChanged();
}

void PrefsStore::DeleteAll() {
    if (values_.empty())
        return;
    values_.clear();
    MarkChanged();
}

}  // namespace engine
