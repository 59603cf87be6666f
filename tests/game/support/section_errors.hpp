#pragma once
// Breaks a shipped content file one entry at a time and hands it, parsed, straight to one
// section's loader: each break must be reported by that loader with the file and the field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/content/content_error.hpp"
#include "game/content/content_file.hpp"

namespace test {

struct BrokenEntry {
    std::string field;  // as the message names it: "places.playButton", "health[4]"
    std::function<void(nlohmann::json&)> change;
    std::string problem;
};

using SectionLoad = std::function<void(const game::ContentNode& root)>;

inline nlohmann::json ShippedJson(const std::string& file) {
    std::ifstream in(std::string(BB_CONTENT_DIR) + "/" + file);
    return nlohmann::json::parse(in);
}

// What `load` throws for `json` read as `file`; empty when it loads.
inline std::string SectionError(const std::string& file, const nlohmann::json& json,
                                const SectionLoad& load) {
    try {
        load(game::ContentNode(file, "", json));
    } catch (const game::ContentError& e) {
        return e.what();
    }
    return "";
}

inline void ExpectEachReported(const std::string& file, const std::vector<BrokenEntry>& cases,
                               const SectionLoad& load) {
    ASSERT_EQ(SectionError(file, ShippedJson(file), load), "") << "the shipped " << file;
    for (const BrokenEntry& c : cases) {
        nlohmann::json json = ShippedJson(file);
        c.change(json);
        std::string error = SectionError(file, json, load);
        EXPECT_THAT(error, ::testing::HasSubstr(file + ": field \"" + c.field + "\": " + c.problem))
            << c.field;
    }
}

}  // namespace test
