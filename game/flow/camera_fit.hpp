#pragma once
// Keeps the whole road (its far end, where enemies come in) and the figure supply in view on any
// screen shape. The camera keeps its authored angle and lens and only moves, along its own up
// axis and along its view: the far end of the road goes just under the interface's top band and
// the supply just above the bottom edge (both clear of the screen's safe-area insets). Where the
// screen is too narrow for that (tall phones), the camera backs off until the widest points fit
// across and the picture sits in the middle of the room between; wide screens show more ground
// at the sides.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"

namespace game {

// What must be seen, in world space, and the room it may take on screen.
struct ViewFrame {
    engine::Vec3 far;   // the highest point on screen: the road's far end
    engine::Vec3 near;  // the lowest: the supply's near edge
    // Points that must fit across (each also mirrored to the other side of the road).
    std::vector<engine::Vec3> sides;
    float topBand;  // reference units under the top edge kept for the interface
    float margin;   // reference units kept free inside the room, at its edges
};

// Where the camera goes for `frame` on `screen`, given its rotation and vertical field of view;
// `rest` (the authored position) when the points cannot be fitted (a degenerate screen).
engine::Vec3 FitCameraPosition(const ViewFrame& frame, const engine::Screen& screen,
                               engine::Quat rotation, float fieldOfView, engine::Vec3 rest);

class CameraFit : public engine::Behaviour {
  public:
    // Before every behaviour that projects or casts rays through the camera.
    static constexpr int kExecutionOrder = -1000;

    struct Links {
        engine::Ref<engine::Camera> camera;
        engine::Vec3 rest;
        ViewFrame frame;
    };
    void Link(const Links& links) { _links = links; }

    void OnEnable() override;
    void Update() override;

  private:
    void Fit();

    Links _links;
    int _width = 0, _height = 0;
    engine::SafeInsets _insets;
};

}  // namespace game
