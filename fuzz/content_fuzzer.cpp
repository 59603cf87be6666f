// The content loader over a whole content folder. The input's first byte picks one file of a
// copy of the shipped content; the rest of the input replaces that file. Loading must either
// succeed or refuse with a ContentError: any other exception, crash or sanitizer report is a
// fault.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/content_error.hpp"
#include "game/scene/game_content.hpp"

namespace {

namespace fs = std::filesystem;

class ContentFolder {
  public:
    ContentFolder() {
        std::string pattern = (fs::temp_directory_path() / "bb-fuzz-content-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root_ = pattern;
        fs::copy(BB_CONTENT_DIR, root_, fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_regular_file())
                files_.push_back({entry.path(), Read(entry.path())});
        // Sorted, so a byte picks the same file on every machine.
        std::sort(files_.begin(), files_.end(),
                  [](const File& a, const File& b) { return a.path < b.path; });
    }
    ~ContentFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void Load(std::uint8_t pick, std::string_view bytes) {
        const File& file = files_[pick % files_.size()];
        Write(file.path, bytes);
        try {
            game::LoadGameContent(root_.string());
        } catch (const game::ContentError&) {
        }
        Write(file.path, file.original);
    }

  private:
    struct File {
        fs::path path;
        std::string original;
    };
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const fs::path& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path root_;
    std::vector<File> files_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ContentFolder folder;
    if (size == 0)
        return 0;
    folder.Load(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
