#pragma once
// Turns world-space shapes into mesh instances as the main camera sees them: what lies wholly
// before the near plane or beyond the far plane is left out, and each shape takes the coarsest
// version of its mesh that looks the same at its size on screen; the renderer does the rest
// (depth, light, shadows, clipping at the screen's edges).
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/render_list.hpp"

namespace engine {

class Camera;

class WorldPainter {
  public:
    // Appends to `out`.
    WorldPainter(const Camera& camera, const MeshLibrary& meshes, std::vector<MeshInstance>& out);

    // Solid shapes cast shadows; flat ones (ground, highlights) do not.
    void Box(Vec3 center, Quat rotation, Vec3 size, Color color);
    void Sphere(Vec3 center, float radius, Color color, std::uint8_t flags = 0);
    // A flat rectangle in the local x/y plane, seen from either side.
    void Quad(Vec3 center, Quat rotation, Vec2 size, Color color);
    // Any mesh of the library, scaled, rotated and placed.
    void Mesh(MeshId mesh, Vec3 origin, Quat rotation, Vec3 scale, Color color,
              std::uint8_t flags = instance_flags::kCastsShadow);

  private:
    // radius: of a sphere around `center` that holds the whole shape.
    void Add(MeshId mesh, Vec3 center, float radius, Quat rotation, Vec3 scale, Color color,
             std::uint8_t flags);

    const Camera& camera_;
    const MeshLibrary& meshes_;
    std::vector<MeshInstance>& out_;
    // On screen, of one world unit at unit depth (perspective) or at any depth.
    float pixelsPerUnit_;
    Vec3 cameraPosition_;
    Vec3 cameraForward_;
};

}  // namespace engine
