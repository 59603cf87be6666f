#pragma once
// The camera: the one place that maps between world space and screen space, used both by the
// render list and by rays from a screen point, so what is drawn is what is hit.
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/render/matrix4.hpp"

namespace engine {

class World;

class Camera : public Behaviour {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // The enabled camera on an active object that was enabled first, or nullptr.
    static Camera* main(const World& world);

    void OnEnable() override;
    void OnDisable() override;

    // What a world-to-screen projection needs, read once: drawing a frame projects many points.
    struct Projection {
        Quat inverseRotation;
        Vec3 position;
        bool orthographic;
        float orthographicSize;
        float tanHalfFov;
        float aspect;
        float width, height;

        Vec3 ToScreen(Vec3 world) const;
    };
    Projection ProjectionNow() const;
    // Changes each time ProjectionNow() has to work the projection out again (the camera moved,
    // or its settings or the screen changed): what was placed with the same number still holds.
    std::uint64_t projectionVersion() const { return made_.version; }

    // x, y in pixels (bottom-left origin); z is the depth along the camera's forward axis.
    Vec3 WorldToScreenPoint(Vec3 world) const { return ProjectionNow().ToScreen(world); }
    // A ray from the near plane through the pixel (x, y) (bottom-left origin); z is ignored.
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const {
        return ScreenPointToRay(Vec3{screen.x, screen.y, 0});
    }
    // World space to GL clip space, the same mapping as WorldToScreenPoint: the renderer draws
    // with it, so what is drawn is where the game thinks it is.
    Matrix4 ViewProjection() const;

  private:
    float Aspect() const;

    // The last projection and what it was made from: labels and the render list ask for it
    // many times a frame, mostly with nothing changed in between.
    struct Made {
        std::uint64_t tick = 0;  // the pose clock then
        std::uint64_t version = 0;
        bool valid = false;
        bool orthographic = false;
        float fieldOfView = 0, orthographicSize = 0;
        int width = 0, height = 0;
    };
    mutable Made made_;
    mutable Projection projection_{};
};

}  // namespace engine
