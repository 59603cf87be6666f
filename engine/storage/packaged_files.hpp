#pragma once
// Files built into the program itself, read with no file system: the browser page's content
// folder and label font. The page's build generates the table (app/web/pack_files.mjs).
#include <cstddef>
#include <string_view>

namespace engine {

struct PackagedFile {
    std::string_view path;  // absolute, as the game asks for it: "/content/config.json"
    std::string_view bytes;
};

// Sorted by path.
extern const PackagedFile kPackagedFiles[];
extern const std::size_t kPackagedFileCount;

}  // namespace engine
