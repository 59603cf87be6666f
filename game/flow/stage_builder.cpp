/*
 * Creates the game scene's camera from the stage content, hands its framing to CameraFit, then
 * places the fixed ground, road and wall in front of it.
 */
#include "game/flow/stage_builder.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/flow/camera_fit.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;

void BuildScenery(engine::World& world) {
    // Returns the object so that the caller can turn it: the two quads need that, the wall does
    // not.
    auto solid = [&](const char* name, engine::WorldShape shape, Vec3 position, Vec3 size,
                     engine::Color colour) {
        GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(position);
        go.AddComponent<engine::MeshRenderer>(shape, size, colour);
        return &go;
    };
    // The ground's centre lies beyond the road's, so the road is drawn over it. Wide and deep
    // enough to fill a landscape window and the view over a tall phone.
    GameObject* ground = solid("Ground", engine::WorldShape::Quad, {0, -0.01f, 20}, {160, 140, 1},
                               {0.47f, 0.72f, 0.38f, 1});
    ground->transform().SetLocalRotation(engine::Quat::Euler(90, 0, 0));
    GameObject* road = solid("Road", engine::WorldShape::Quad, {0, 0.01f, 6}, {6.4f, 12, 1},
                             {0.86f, 0.76f, 0.56f, 1});
    // Tipped by 90 degrees to lie flat, so the quad's height becomes its depth: 12 units centred
    // on z = 6 run from z = 0 to 12.
    road->transform().SetLocalRotation(engine::Quat::Euler(90, 0, 0));
    // Half its height, 0.3, lifts the wall to stand on y = 0, and half its depth, 0.2, puts its
    // far face at z = 0, where the road begins.
    solid("Wall", engine::WorldShape::Box, {0, 0.3f, -0.2f}, {6.6f, 0.6f, 0.4f},
          {0.62f, 0.6f, 0.66f, 1});
}

}  // namespace

void BuildStage(engine::World& world, const StageContent& content, const StageInputs& inputs) {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetPosition(content.cameraPosition);
    cameraObject.transform().SetRotation(engine::Quat::Euler(content.cameraEulerAngles));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = content.fieldOfView;
    camera.backgroundColor = content.background;
    // The top band comes from the caller because the interface takes it; the other framing values
    // are authored.
    cameraObject.AddComponent<CameraFit>().Link({
        .camera = camera,
        .rest = content.cameraPosition,
        .frame = {.far = content.fitFar,
                  .near = content.fitNear,
                  .sides = content.fitSides,
                  .topBand = inputs.topBand,
                  .margin = content.fitMargin},
    });
    BuildScenery(world);
}

}  // namespace game
