#include "engine/storage/prefs_store.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/storage/file_io.hpp"
#include "engine/storage/utf8.hpp"

namespace engine {

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) {
    Load();
}

PrefsStore::~PrefsStore() {
    SavePending();
}

void PrefsStore::Load() {
    const FileReadResult read = ReadFileBytes(*file_);
    switch (read.status) {
        case FileReadResult::Status::Missing:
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
    if (!decoded.values) {
        MoveDamagedFileAside(decoded.error);
        return;
    }
    values_ = std::move(*decoded.values);
    if (!decoded.dropped.empty())
        KeepCopyOfFileWithBadEntries(read.bytes, decoded.dropped);
}

void PrefsStore::MoveDamagedFileAside(const std::string& problem) {
    const MoveAsideResult moved = MoveFileAside(*file_);
    if (moved.error) {
        BlockSaving("is damaged (" + problem + ") and could not be moved aside (" + *moved.error +
                    ")");
        return;
    }
    Log::Warning("Prefs: " + file_->string() + " is damaged (" + problem + "); moved it to " +
                 moved.aside.string() + " and starting with empty prefs");
}

void PrefsStore::KeepCopyOfFileWithBadEntries(std::string_view bytes,
                                              const std::vector<std::string>& dropped) {
    std::string list;
    for (const std::string& entry : dropped)
        list += (list.empty() ? "" : "; ") + entry;
    const MoveAsideResult copied = CopyFileAside(*file_, bytes);
    if (copied.error) {
        BlockSaving("has bad entries (" + list + ") and no copy of it could be kept (" +
                    *copied.error + ")");
        return;
    }
    Log::Warning("Prefs: dropped " + std::to_string(dropped.size()) + " bad entr" +
                 (dropped.size() == 1 ? "y" : "ies") + " of " + file_->string() + " (" + list +
                 "), kept the rest; the original is at " + copied.aside.string());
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
        error = WriteFileDurably(*file_, text);
    }
    if (error) {
        Log::Error("Prefs: save failed, " + *error);
        lastWriteFailed_ = true;
        return false;
    }
    unsaved_ = false;
    lastWriteFailed_ = false;
    return true;
}

bool PrefsStore::SavePending() {
    if (!unsaved_)
        return true;
    if (lastWriteFailed_ || saveBlocked_)
        return false;
    return Save();
}

void PrefsStore::MarkChanged() {
    unsaved_ = file_.has_value();
    lastWriteFailed_ = false;
}

template <typename T>
const T* PrefsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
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
    values_.insert_or_assign(std::string(key), std::move(value));
    MarkChanged();
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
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
