#include "game/flow/stage_content.hpp"

namespace game {

StageContent StageContent::Load(const ContentNode& camera) {
    StageContent stage{
        .cameraPosition = camera["position"].Vec3(),
        .cameraEulerAngles = camera["eulerAngles"].Vec3(),
        .fieldOfView = camera["fieldOfView"].Float(),
        .background = camera["background"].Color(),
    };
    if (stage.fieldOfView <= 1 || stage.fieldOfView >= 179)
        camera["fieldOfView"].Fail("expected an angle between 1 and 179 degrees");
    return stage;
}

}  // namespace game
