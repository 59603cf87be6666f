/*
 * Turns the layout's camera node, with its nested fit section, into a StageContent and rejects an
 * unusable field of view.
 */
#include "game/flow/stage_content.hpp"

namespace game {
namespace {

std::vector<engine::Vec3> ReadPoints(const ContentNode& list) {
    std::vector<engine::Vec3> points;
    // Asks for at least one point and at most 16.
    const std::size_t count = list.ArraySize(1, 16);
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(list[i].Vec3());
    return points;
}

}  // namespace

StageContent StageContent::Load(const ContentNode& camera) {
    const ContentNode fit = camera["fit"];
    StageContent stage{
        .cameraPosition = camera["position"].Vec3(),
        .cameraEulerAngles = camera["eulerAngles"].Vec3(),
        .fieldOfView = camera["fieldOfView"].Float(),
        .background = camera["background"].Color(),
        .fitFar = fit["far"].Vec3(),
        .fitNear = fit["near"].Vec3(),
        .fitSides = ReadPoints(fit["sides"]),
        .fitMargin = fit["margin"].Float(0, 400),
    };
    // Both limits are themselves refused: 1 fails, 1.5 passes. The margin has its range in the
    // read; this angle is read without one, so it is checked afterwards.
    if (stage.fieldOfView <= 1 || stage.fieldOfView >= 179)
        camera["fieldOfView"].Fail("expected an angle between 1 and 179 degrees");
    return stage;
}

}  // namespace game
