/*
 * Spoils one value of layout.json at a time and checks that loading the combat section reports it
 * under its own path. Each row holds that path, an edit of the JSON and the text to look for in
 * the message. The function at the end is the load under test.
 */
#include "game/combat/combat_content.hpp"

#include "support/section_errors.hpp"

TEST(CombatContent, EachLookAndVolumeIsCheckedByTheCombatSection) {
    test::ExpectEachReported(
        "layout.json",
        {
            {"combat.laneDirection",
             [](auto& j) {
                 // The vector points along one axis but has length 2, so only its length is wrong.
                 j["combat"]["laneDirection"] = {0, 0, 2};
             },
             "expected a direction of length 1"},
            {"combat.enemyLayer", [](auto& j) { j["combat"]["enemyLayer"] = 0; }, "expected"},
            {"combat.simple.mesh", [](auto& j) { j["combat"]["simple"]["mesh"] = "dragon"; },
             "expected the name of a shape in meshes.json, got \"dragon\""},
            {"combat.simple.step",
             [](auto& j) {
                 // With a zero step an enemy would run its animation and stay where it is.
                 j["combat"]["simple"]["step"] = {0, 0, 0};
             },
             "expected a step of some length"},
            // A stopper reaching past the body would halt the enemy before it touches the tower.
            {"combat.bomber.stopperCenter",
             [](auto& j) {
                 j["combat"]["bomber"]["stopperCenter"] = {0, 0.45, -0.5};
             },
             "expected the stopper not to reach past the body"},
            {"combat.bomber.explosionRadius",
             [](auto& j) { j["combat"]["bomber"]["explosionRadius"] = 0; },
             "expected a number above 0"},
            {"combat.tower.triggerSize",
             [](auto& j) {
                 // One negative axis between two good ones: each axis has to be checked, not just
                 // the first.
                 j["combat"]["tower"]["triggerSize"] = {1, -1, 1};
             },
             "expected a size above 0 on every axis"},
            {"combat.arrow.damage", [](auto& j) { j["combat"]["arrow"].erase("damage"); },
             "missing"},
            {"combat.wall.hitEffects", [](auto& j) { j["combat"]["wall"]["hitEffects"] = 0; },
             "expected"},
            {"combat.wall.hitEffect.duration",
             [](auto& j) { j["combat"]["wall"]["hitEffect"]["duration"] = 0; },
             "expected a number above 0"},
        },
        [](const game::ContentNode& root) {
            // The shapes come from the shipped meshes.json, unedited, so a mesh name is judged
            // against the real list.
            const nlohmann::json meshes = test::ShippedJson("meshes.json");
            game::CombatContent::Load(root["combat"], game::MeshesContent::Load(game::ContentNode(
                                                          "meshes.json", "", meshes)["meshes"]));
        });
}
