#include "app/gl/font_file.hpp"

#include <fstream>
#include <iterator>
#include <vector>

namespace bb::gl {

bool LoadFontFile(const std::string& path, engine::FontFace& font, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    std::string why;
    if (!font.Load(std::move(bytes), why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace bb::gl
