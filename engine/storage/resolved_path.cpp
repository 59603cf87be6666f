#include "engine/storage/resolved_path.hpp"

#include <system_error>

namespace engine {

bool ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& relative) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::weakly_canonical(root, error);
    if (error)
        return false;
    if (base.filename().empty())  // "content/" ends in an empty part
        base = base.parent_path();
    const std::filesystem::path full = std::filesystem::weakly_canonical(root / relative, error);
    if (error)
        return false;
    // Part by part, so "/content-old" is not taken for a place inside "/content".
    auto b = base.begin();
    auto f = full.begin();
    for (; b != base.end(); ++b, ++f)
        if (f == full.end() || *b != *f)
            return false;
    return true;
}

}  // namespace engine
