#include "app/gl/font_file.hpp"

#include <vector>

#include "engine/storage/file_io.hpp"

namespace bb::gl {

// Read as the content files are: the page then carries no stream library for this one file.
bool LoadFontFile(const std::string& path, engine::FontFace& font, std::string& error) {
    engine::FileReadResult read = engine::ReadFileBytes(path);
    if (read.status != engine::FileReadResult::Status::Ok) {
        error = read.status == engine::FileReadResult::Status::Missing ? path + ": cannot be read"
                                                                       : read.error;
        return false;
    }
    std::vector<std::uint8_t> bytes(read.bytes.begin(), read.bytes.end());
    std::string why;
    if (!font.Load(std::move(bytes), why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace bb::gl
