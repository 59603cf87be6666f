// The replay reader over a whole file: the input is the file. Reading must either give lines or
// refuse with a message naming the file, and every line it gives must write back to text that
// reads as the same line.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/native/input_line.hpp"
#include "app/native/replay_file.hpp"

namespace {

std::string ScratchFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bb-fuzz-replay-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        std::abort();
    ::close(fd);
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = ScratchFile();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        std::abort();
    std::string error;
    const auto lines = app::ReadReplayFile(path, error);
    if (!lines) {
        if (error.rfind(path, 0) != 0 && error.find("cannot read the replay " + path) != 0)
            std::abort();
        return 0;
    }
    for (const app::InputLine& line : *lines) {
        std::string text, again, reason;
        app::AppendInputLine(line, text);
        const auto back = app::ParseInputLine(text, reason);
        if (!back)
            std::abort();
        app::AppendInputLine(*back, again);
        if (again != text)
            std::abort();
    }
    return 0;
}
