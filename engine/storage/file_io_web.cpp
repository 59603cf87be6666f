// Browser bodies of the file operations: saved files live in the page's localStorage, written
// synchronously, so a save survives a reload or a closed tab at once. Files that were never
// saved (the content packaged with the page) are read from the in-memory file system, and
// where there is no localStorage (tests under Node) everything goes to the file system.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/storage/file_io_posix.hpp"

namespace {

// clang-format off
EM_JS(int, bb_storage_available, (), {
    try { return typeof window !== 'undefined' && !!window.localStorage; } catch (e) { return 0; }
});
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

}  // namespace

namespace engine {

FileReadResult ReadFileBytes(const std::filesystem::path& path, Links links) {
    FileReadResult result;
    if (bb_storage_available() && Stored(Key(path), result.bytes)) {
        result.status = FileReadResult::Status::Ok;
        return result;
    }
    return posix::ReadFileBytes(path, links);
}

std::optional<std::string> WriteFileDurably(const std::filesystem::path& path,
                                            std::string_view bytes) {
    if (!bb_storage_available())
        return posix::WriteFileDurably(path, bytes);
    if (bytes.find('\0') != std::string_view::npos)
        return "cannot store " + path.string() + ": the bytes hold a NUL";
    if (!bb_storage_set(Key(path).c_str(), std::string(bytes).c_str()))
        return "cannot store " + path.string() + " in the browser's storage (full or disabled)";
    return std::nullopt;
}

std::optional<std::string> KeepAsBackup(const std::filesystem::path& file,
                                        const std::filesystem::path& backup,
                                        std::string_view bytes) {
    if (!bb_storage_available())
        return posix::KeepAsBackup(file, backup, bytes);
    return WriteFileDurably(backup, bytes);
}

MoveAsideResult CopyFileAside(const std::filesystem::path& path, std::string_view bytes) {
    if (!bb_storage_available())
        return posix::CopyFileAside(path, bytes);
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
    if (!bb_storage_available())
        return posix::MoveFileAside(path);
    std::string bytes;
    if (!Stored(Key(path), bytes))
        return {{}, path.string() + " is not in the browser's storage"};
    MoveAsideResult result = CopyFileAside(path, bytes);
    if (!result.error)
        bb_storage_remove(Key(path).c_str());
    return result;
}

}  // namespace engine
#endif  // __EMSCRIPTEN__
