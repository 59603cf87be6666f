/*
 * The whole file is read first, then cut line by line through views into its bytes. Each line that
 * is not blank goes to ParseInputLine and is checked against the one before it. The first failure
 * drops the lines gathered so far.
 */
#include "app/native/replay_file.hpp"

#include <string_view>

#include "engine/storage/file_io.hpp"

namespace app {

std::optional<std::vector<InputLine>> ReadReplayFile(const std::string& path, std::string& error) {
    // Regular files only, and no bigger than any file the game reads: a FIFO, a device or an
    // endless file is refused without waiting or filling memory.
    engine::FileReadResult read = engine::ReadFileBytes(path);
    if (read.status != engine::FileReadResult::Status::Ok) {
        error = "cannot read the replay " + path +
                (read.status == engine::FileReadResult::Status::Failed ? ": " + read.error : "");
        return std::nullopt;
    }
    std::vector<InputLine> lines;
    std::string_view rest = read.bytes;
    // Blank lines are counted too, so the number in an error matches the line in the file.
    for (long number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        std::string_view text = rest.substr(0, end);
        // A last line without a newline takes all that is left; a newline at the very end adds no
        // extra line.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        const auto fail = [&](const std::string& reason) {
            error = path + ":" + std::to_string(number) + ": " + reason;
            return std::nullopt;
        };
        // Tested before the blank check, so an overlong line of spaces is refused too.
        if (text.size() > kMaxReplayLine)
            return fail("a line of " + std::to_string(text.size()) +
                        " characters; input lines are at most " + std::to_string(kMaxReplayLine));
        if (text.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        std::string reason;
        std::optional<InputLine> line = ParseInputLine(text, reason);
        // Equal frames are allowed: 5, 5, 9 passes, 5, 4 does not.
        if (line && !lines.empty() && line->frame < lines.back().frame)
            reason = "frame " + std::to_string(line->frame) + " comes after frame " +
                     std::to_string(lines.back().frame);
        if (!reason.empty())
            return fail(reason);
        lines.push_back(*line);
    }
    return lines;
}

}  // namespace app
