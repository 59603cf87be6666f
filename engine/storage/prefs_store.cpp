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
    if (unsaved_)
        Save();
}

void PrefsStore::Load() {
    const FileReadResult read = ReadFileBytes(*file_);
    std::string problem;
    switch (read.status) {
        case FileReadResult::Status::Missing:
            return;
        case FileReadResult::Status::Failed:
            problem = read.error;
            break;
        case FileReadResult::Status::Ok: {
            PrefsDecodeResult decoded = DecodePrefs(read.bytes);
            if (decoded.values) {
                values_ = std::move(*decoded.values);
                return;
            }
            problem = decoded.error;
            break;
        }
    }
    const MoveAsideResult moved = MoveFileAside(*file_);
    if (moved.error) {
        saveBlocked_ = true;
        Log::Error("Prefs: " + file_->string() + " is unreadable (" + problem +
                   ") and could not be moved aside (" + *moved.error +
                   "); nothing will be saved this session so it stays untouched");
        return;
    }
    Log::Warning("Prefs: " + file_->string() + " is unreadable (" + problem + "); moved it to " +
                 moved.aside.string() + " and starting with empty prefs");
}

bool PrefsStore::Save() {
    if (!file_)
        return true;
    if (saveBlocked_) {
        Log::Error("Prefs: not saving over " + file_->string() +
                   " because the unreadable file there could not be moved aside");
        return false;
    }
    if (auto error = WriteFileDurably(*file_, EncodePrefs(values_))) {
        Log::Error("Prefs: save failed, " + *error);
        return false;
    }
    unsaved_ = false;
    return true;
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
    unsaved_ = true;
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
    unsaved_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty())
        return;
    values_.clear();
    unsaved_ = true;
}

}  // namespace engine
