/*
 * Breaks meshes.json in one place at a time and checks that loading its meshes section reports the
 * fault. Each case gives the path to be reported, the edit that causes it and the text expected
 * with it.
 */
#include "game/meshes/meshes_content.hpp"

#include "support/section_errors.hpp"

TEST(MeshesContent, EachShapeAndPartIsChecked) {
    // Edits the second part of the tower, so a report that always named index 0 would fail.
    auto part = [](nlohmann::json& j) -> nlohmann::json& { return j["meshes"]["tower"][1]; };
    test::ExpectEachReported(
        "meshes.json",
        {
            {"meshes.tower[1].primitive", [&](auto& j) { part(j)["primitive"] = "pyramid"; },
             "expected one of box, bevelBox, sphere, cylinder, cone, capsule, got \"pyramid\""},
            {"meshes.tower[1].colour", [&](auto& j) { part(j).erase("colour"); }, "missing"},
            {"meshes.tower[1].rotation", [&](auto& j) { part(j)["rotation"] = "upright"; },
             "expected a list"},
            {"meshes.tower[1].offset",
             [&](auto& j) {
                 // Two numbers instead of three: the report names the whole list, not the missing
                 // entry.
                 part(j)["offset"] = {0, 1};
             },
             "expected a list of at least 3 entries"},
            {"meshes.tower[1].offset[1]", [&](auto& j) { part(j)["offset"][1] = 1e9; },
             "expected a number from -4 to 4, got 1e+09"},
            {"meshes.tower[1].scale",
             [&](auto& j) {
                 // A single flat axis is enough to refuse the scale.
                 part(j)["scale"] = {1, 0, 1};
             },
             "expected a size above 0 on every axis"},
            {"meshes.tower[1].rotation[0]", [&](auto& j) { part(j)["rotation"][0] = 720; },
             "expected a number from -360 to 360"},
            {"meshes.tower[1].colour[3]",
             [&](auto& j) {
                 // The fault sits in the fourth entry, so the path ends in [3].
                 part(j)["colour"] = {1, 1, 1, 2};
             },
             "expected a number from 0 to 1"},
            {"meshes.tower", [](auto& j) { j["meshes"]["tower"] = nlohmann::json::array(); },
             "expected a list of at least 1 entries, got 0"},
            {"meshes", [](auto& j) { j["meshes"] = nlohmann::json::array(); },
             "expected an object"},
        },
        [](const game::ContentNode& root) { game::MeshesContent::Load(root["meshes"]); });
}
