#pragma once
// Reads the label font for the renderer from a file (the system's on the desktop, the one
// packed into the page in the browser).
#include <string>

#include "engine/text/font_face.hpp"

namespace bb::gl {

// False with `error` naming the file when it cannot be read or is not a font.
bool LoadFontFile(const std::string& path, engine::FontFace& font, std::string& error);

}  // namespace bb::gl
