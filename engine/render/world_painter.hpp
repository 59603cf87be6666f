#pragma once
// Turns world-space shapes into draw items as the main camera sees them: projection through
// Camera::WorldToScreenPoint (the code rays use too), the flip to draw space, culling of what
// lies before the near plane, beyond the far plane or off screen, and a fixed-light shade.
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_list.hpp"

namespace engine {

class WorldPainter {
  public:
    // Shapes facing this way get the least light; it comes from above, behind the usual
    // camera position and a little from the left.
    static constexpr Vec3 kLightDirection{0.3f, -1.0f, 0.6f};
    static constexpr float kAmbient = 0.45f;

    // Appends to `out`; the caller sorts by depth afterwards.
    WorldPainter(const Camera& camera, std::vector<WorldDrawItem>& out);

    // A box drawn as its faces that turn towards the camera, each with its own shade.
    void Box(Vec3 center, Quat rotation, Vec3 size, Color color);
    // A circle of the sphere's projected radius.
    void Sphere(Vec3 center, float radius, Color color);
    // A flat rectangle in the local x/y plane, seen from either side.
    void Quad(Vec3 center, Quat rotation, Vec2 size, Color color);
    // The projected convex outline of up to 8 local points placed by the given pose, seen from
    // either side.
    void Hull(std::span<const Vec3> localPoints, Vec3 origin, Quat rotation, Vec3 scale,
              Color color);

    // Shade for a surface with this world normal: ambient plus diffuse from the fixed light.
    static float ShadeFor(Vec3 normal);

  private:
    struct Projected {
        Vec2 point;   // draw space
        float depth;  // along the camera's forward axis
    };
    Projected Project(Vec3 world) const;
    bool InDepthRange(float depth) const;
    // True when every point lies beyond the same screen edge.
    bool OffScreen(std::span<const Vec2> points) const;
    // The normal of a flat surface turned to face the camera (for two-sided shapes).
    Vec3 TowardsCamera(Vec3 normal, Vec3 surfacePoint) const;
    bool FacesCamera(Vec3 normal, Vec3 surfacePoint) const;
    void AddPolygon(WorldShape shape, std::span<const Vec2> points, float depth, Color color,
                    float shade);

    const Camera& camera_;
    const Camera::Projection projection_;  // the camera's pose when this frame is drawn
    std::vector<WorldDrawItem>& out_;
    Vec3 cameraPosition_;
    Vec3 cameraForward_;
    Vec3 cameraUp_;
    float width_;
    float height_;
};

}  // namespace engine
