#pragma once
// A copy of the shipped content that a test may break, and the message loading it gives.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/content/content_error.hpp"
#include "game/scene/game_content.hpp"
#include "storage/scratch_dir.hpp"

namespace game::content_test {

class ContentCopy {
  public:
    ContentCopy() {
        std::filesystem::copy(BB_CONTENT_DIR, dir_.Path(),
                              std::filesystem::copy_options::recursive);
    }
    std::string root() const { return dir_.Path().string(); }
    std::filesystem::path operator/(const std::string& file) const { return dir_ / file; }
    std::string Read(const std::string& file) const { return dir_.Read(file); }
    void Write(const std::string& file, const std::string& bytes) { dir_.Write(file, bytes); }
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json j = nlohmann::json::parse(dir_.Read(file));
        change(j);
        dir_.Write(file, j.dump());
    }
    void Remove(const std::string& file) { std::filesystem::remove(dir_ / file); }

  private:
    engine::ScratchDir dir_;
};

// The loader's message, or "" when the content loads.
inline std::string LoadError(const ContentCopy& c) {
    try {
        game::LoadGameContent(c.root());
    } catch (const game::ContentError& e) {
        return e.what();
    }
    return "";
}

}  // namespace game::content_test
