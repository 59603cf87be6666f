/*
 * Normalises paths as text in one pass and compares them by prefix; the comparison does no
 * clean-up, so it needs both paths already plain.
 */
#include "engine/storage/plain_path.hpp"

#include <vector>

namespace engine {

std::optional<std::string> PlainPath(std::string_view path) {
    const bool absolute = !path.empty() && path.front() == '/';
    std::string out = absolute ? "/" : "";
    std::vector<std::size_t> kept;  // where each kept part's text begins in `out`
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string_view::npos)
            slash = path.size();
        const std::string_view part = path.substr(at, slash - at);
        at = slash + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (kept.empty())
                return std::nullopt;
            // For "/a/b/..", kept is {1, 2}: cutting "/a/b" to length 2 leaves "/a".
            out.resize(kept.back());
            kept.pop_back();
            continue;
        }
        // The separator before this part goes with it, so taking the part back removes both.
        kept.push_back(out.size());
        if (!out.empty() && out != "/")
            out += '/';
        out += part;
    }
    return out;
}

bool PlainPathInside(std::string_view folder, std::string_view path) {
    if (folder.empty())
        return path.empty() || path.front() != '/';
    if (path.substr(0, folder.size()) != folder)
        return false;
    // A shared prefix is not enough: "/ab" starts with "/a", but its character at 2 is 'b', so it
    // lies outside. The folder "/" already ends in its separator.
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

}  // namespace engine
