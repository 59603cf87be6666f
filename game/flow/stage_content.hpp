#pragma once
// The stage section: how the game scene's camera looks at the field (the layout file's camera).
#include "engine/core/math.hpp"
#include "game/content/content_file.hpp"

namespace game {

struct StageContent {
    engine::Vec3 cameraPosition;
    engine::Vec3 cameraEulerAngles;
    float fieldOfView;
    engine::Color background;

    static StageContent Load(const ContentNode& camera);
};

}  // namespace game
