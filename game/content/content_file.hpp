#pragma once
// One parsed content file with typed, validated reads. Every read names the field path in its
// error ("windows.game.fadeInDuration", "levels[3]").
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/content/content_error.hpp"

namespace game {

class ContentNode {
  public:
    ContentNode(const std::string& file, std::string path, const nlohmann::json& value)
        : file_(file), path_(std::move(path)), value_(&value) {}

    ContentNode operator[](const std::string& key) const;  // required member
    bool Has(const std::string& key) const;
    // The names of an object's members, sorted (fails on anything else).
    std::vector<std::string> Keys() const;
    ContentNode operator[](std::size_t index) const;  // element of an array

    int Int() const;
    int Int(int min, int max) const;
    float Float() const;
    float NonNegativeFloat() const;
    bool Bool() const;
    std::string String() const;
    engine::Vec3 Vec3() const;
    engine::Color Color() const;
    // Array with at least `minSize` elements.
    std::size_t ArraySize(std::size_t minSize = 0) const;

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    [[noreturn]] void Fail(const std::string& problem) const;

  private:
    const std::string& file_;
    std::string path_;
    const nlohmann::json* value_;
};

class ContentFile {
  public:
    // Reads and parses `root/relative`; the name in messages is `relative`. The path must stay
    // inside `root` and name a regular file of at most a few MiB.
    ContentFile(const std::string& root, const std::string& relative);
    ContentNode Root() const { return ContentNode(name_, "", json_); }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    nlohmann::json json_;
};

}  // namespace game
