#pragma once
// Where a path really leads once every symbolic link on the way is followed.
#include <filesystem>

namespace engine {

// Whether `root / relative`, with its links resolved, lies inside `root` (resolved too). A path
// whose last parts do not exist yet is judged by the parts that do.
bool ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& relative);

}  // namespace engine
