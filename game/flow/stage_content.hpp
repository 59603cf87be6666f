#pragma once
// The stage section: how the game scene's camera looks at the field (the layout file's camera)
// and what it keeps in view on every screen shape (its `fit`).
#include <vector>

#include "engine/core/math.hpp"
#include "game/content/content_file.hpp"

namespace game {

struct StageContent {
    engine::Vec3 cameraPosition;
    engine::Vec3 cameraEulerAngles;
    float fieldOfView;
    engine::Color background;
    engine::Vec3 fitFar, fitNear;
    std::vector<engine::Vec3> fitSides;
    float fitMargin;

    static StageContent Load(const ContentNode& camera);
};

}  // namespace game
