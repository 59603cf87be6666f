// The browser page's file operations. The page has no file system: the files packaged into it
// (its content and label font) are read from the table built into the program, and saved files
// live in the page's localStorage, written synchronously, so a save survives a reload or a
// closed tab at once. Where the browser keeps no storage for the page (turned off, or refused),
// saving fails with a message and the game goes on unsaved. Only the page links this; the tests
// under Node link the POSIX bodies instead.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/file_io.hpp"
#include "engine/storage/packaged_files.hpp"
#include "engine/storage/plain_path.hpp"
#include "engine/storage/resolved_path.hpp"

namespace {

// clang-format off
EM_JS(char*, bb_storage_get, (const char* key), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(key));
        if (value === null) return 0;
        var size = lengthBytesUTF8(value) + 1;
        var out = _malloc(size);
        stringToUTF8(value, out, size);
        return out;
    } catch (e) { return 0; }
});
EM_JS(int, bb_storage_set, (const char* key, const char* value), {
    try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 1; }
    catch (e) { return 0; }
});
EM_JS(double, bb_wall_clock_ms, (), { return Date.now(); });
EM_JS(void, bb_storage_remove, (const char* key), {
    try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});
// clang-format on

std::string Key(const std::filesystem::path& path) {
    return "bb:" + path.string();
}

bool Stored(const std::string& key, std::string& out) {
    char* value = bb_storage_get(key.c_str());
    if (!value)
        return false;
    out = value;
    std::free(value);
    return true;
}

using engine::PackagedFile;

const PackagedFile* Packaged(const std::filesystem::path& path) {
    const std::optional<std::string> name = engine::PlainPath(path.string());
    if (!name)
        return nullptr;
    const PackagedFile* end = engine::kPackagedFiles + engine::kPackagedFileCount;
    const PackagedFile* at = std::lower_bound(
        engine::kPackagedFiles, end, *name,
        [](const PackagedFile& file, const std::string& wanted) { return file.path < wanted; });
    return at != end && at->path == *name ? at : nullptr;
}

}  // namespace

namespace engine {

// Packaged files hold no links, so the path alone says where it leads.
bool ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& relative) {
    const std::optional<std::string> base = PlainPath(root.string());
    const std::optional<std::string> full = PlainPath((root / relative).string());
    return base && full && PlainPathInside(*base, *full);
}

FileReadResult ReadFileBytes(const std::filesystem::path& path, Links) {
    FileReadResult result;
    if (const PackagedFile* file = Packaged(path)) {
        result.bytes = file->bytes;
        result.status = FileReadResult::Status::Ok;
    } else if (Stored(Key(path), result.bytes)) {
        result.status = FileReadResult::Status::Ok;
    }
    return result;
}

std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return "cannot store " + path.string() + ": the bytes hold a NUL";
    if (!bb_storage_set(Key(path).c_str(), std::string(bytes).c_str()))
        return "cannot store " + path.string() + " in the browser's storage (full or disabled)";
    return std::nullopt;
}

std::optional<std::string> KeepAsBackup(const std::filesystem::path&,
                                        const std::filesystem::path& backup,
                                        std::string_view bytes) {
    return WriteFileDurably(backup, bytes);
}

MoveAsideResult CopyFileAside(const std::filesystem::path& path, std::string_view bytes) {
    MoveAsideResult result;
    const std::string stamp =
        path.string() + ".corrupt-" + std::to_string(static_cast<long long>(bb_wall_clock_ms()));
    std::filesystem::path aside = stamp;
    for (int n = 2;; ++n) {
        std::string probe;
        if (!Stored(Key(aside), probe))
            break;
        aside = stamp + "-" + std::to_string(n);
    }
    if (!bb_storage_set(Key(aside).c_str(), std::string(bytes).c_str())) {
        result.error = "cannot keep a copy of " + path.string() + " in the browser's storage";
        return result;
    }
    result.aside = aside;
    return result;
}

MoveAsideResult MoveFileAside(const std::filesystem::path& path) {
    std::string bytes;
    if (!Stored(Key(path), bytes))
        return {{}, path.string() + " is not in the browser's storage"};
    MoveAsideResult result = CopyFileAside(path, bytes);
    if (!result.error)
        bb_storage_remove(Key(path).c_str());
    return result;
}

}  // namespace engine
