#include "app/native/replay_file.hpp"

#include <fstream>

namespace app {

std::optional<std::vector<InputLine>> ReadReplayFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    std::vector<InputLine> lines;
    std::string text;
    for (long number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.find_first_not_of(" \t") == std::string::npos)
            continue;
        std::string reason;
        std::optional<InputLine> line = ParseInputLine(text, reason);
        if (line && !lines.empty() && line->frame < lines.back().frame)
            reason = "frame " + std::to_string(line->frame) + " comes after frame " +
                     std::to_string(lines.back().frame);
        if (!reason.empty()) {
            error = path + ":" + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
        lines.push_back(*line);
    }
    if (in.bad()) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    return lines;
}

}  // namespace app
