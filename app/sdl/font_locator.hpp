#pragma once
// Finding the label font at run time: an explicit path, then $BB_FONT, then the usual places
// of the bundled-with-the-system sans-serif font.
#include <string>
#include <vector>

namespace bb::sdl {

struct FontSearch {
    std::string found;               // empty when none of the candidates can be opened
    std::vector<std::string> tried;  // every candidate, in the order tried
};

// The first candidate that opens as a font: explicitPath (if not empty), $BB_FONT (if set),
// then the system locations, bold faces first for legibility at phone size.
FontSearch FindFont(const std::string& explicitPath);

// One line naming every path tried, for the error the front end prints.
std::string DescribeMissingFont(const FontSearch& search);

}  // namespace bb::sdl
