/*
 * FindFont walks an ordered list of paths, test-loading each until one works, and records what it
 * tried so that DescribeMissingFont can name the paths when none did.
 */
#include "app/sdl/font_locator.hpp"

#include <cstdlib>

#include "app/gl/font_file.hpp"

namespace bb::sdl {
namespace {

// The order is the preference: a regular face in an earlier directory wins over a bold one in a
// later directory.
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

// Loads the font in full and throws it away, so a file that exists but cannot be loaded is passed
// over. The reason is dropped as well.
bool Opens(const std::string& path) {
    engine::FontFace font;
    std::string error;
    return gl::LoadFontFile(path, font, error);
}

std::vector<std::string> FontCandidates(const std::string& explicitPath,
                                        const std::string& envPath) {
    std::vector<std::string> out;
    if (!explicitPath.empty())
        out.push_back(explicitPath);
    if (!envPath.empty())
        out.push_back(envPath);
    out.insert(out.end(), std::begin(kSystemFonts), std::end(kSystemFonts));
    return out;
}

}  // namespace

FontSearch FindFont(const std::string& explicitPath) {
    // getenv gives null for an unset variable, which must not reach a std::string; the empty
    // string used instead adds no candidate.
    const char* env = std::getenv("BB_FONT");
    FontSearch search;
    for (std::string& candidate : FontCandidates(explicitPath, env ? env : "")) {
        // Copied before the move below empties the candidate, so on success the last path in tried
        // is the one found.
        search.tried.push_back(candidate);
        if (Opens(candidate)) {
            search.found = std::move(candidate);
            break;
        }
    }
    return search;
}

std::string DescribeMissingFont(const FontSearch& search) {
    std::string line = "no usable font found (set BB_FONT to a .ttf file); tried:";
    for (const std::string& path : search.tried)
        line += " " + path;
    return line;
}

}  // namespace bb::sdl
