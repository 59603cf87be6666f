#pragma once
// One parsed content file with typed, validated reads. Every read names the field path in its
// error ("windows.game.fadeInDuration", "levels[3]").
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "game/content/content_error.hpp"

namespace game {

// No list the game reads needs more entries than this; a longer one is refused before any entry
// is looked at.
constexpr std::size_t kMaxContentList = 1000;
// Every place in the world lies this close to the origin on each axis; the field, its towers and
// the enemies' road span a few dozen units at most.
constexpr float kWorldReach = 50;

// The members a loader has asked for, object by object. A key nobody asked for is one the game
// does not know, so the list of known keys is the reads themselves: a new read is a known key.
using ContentReads = std::set<std::pair<const nlohmann::json*, std::string>>;

class ContentNode {
  public:
    // With `reads`, every member asked for is recorded there.
    ContentNode(const std::string& file, std::string path, const nlohmann::json& value,
                ContentReads* reads = nullptr)
        : file_(file), path_(std::move(path)), value_(&value), reads_(reads) {}

    ContentNode operator[](const std::string& key) const;  // required member
    bool Has(const std::string& key) const;                // asks for it too
    // The names of an object's members, sorted (fails on anything else).
    std::vector<std::string> Keys() const;
    // A member the game knows but does not read (kept for another build): it and whatever it
    // holds pass the unknown-key check.
    void Accept(const std::string& key) const;
    ContentNode operator[](std::size_t index) const;  // element of an array

    int Int() const;
    int Int(int min, int max) const;
    float Float() const;
    float NonNegativeFloat() const;
    float Float(float min, float max) const;
    bool Bool() const;
    std::string String() const;
    engine::Vec3 Vec3() const;
    // A point of the world: every coordinate within kWorldReach.
    engine::Vec3 Position() const;
    engine::Color Color() const;
    // Array with `minSize` to `maxSize` elements.
    std::size_t ArraySize(std::size_t minSize = 0, std::size_t maxSize = kMaxContentList) const;

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    [[noreturn]] void Fail(const std::string& problem) const;

  private:
    const std::string& file_;
    void Asked(const std::string& key) const;

    std::string path_;
    const nlohmann::json* value_;
    ContentReads* reads_;
};

class ContentFile {
  public:
    // Reads and parses `root/relative`; the name in messages is `relative`. The path, with its
    // links followed, must stay inside `root` and name a regular file of at most a few MiB.
    ContentFile(const std::string& root, const std::string& relative);
    // Nodes point into the file and its reads.
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    ContentNode Root() const { return ContentNode(name_, "", json_, &reads_); }
    const std::string& name() const { return name_; }
    // Once every loader has read the file: refuses the first member that none asked for.
    void RefuseUnknownKeys() const;

  private:
    std::string name_;
    nlohmann::json json_;
    mutable ContentReads reads_;
};

}  // namespace game
