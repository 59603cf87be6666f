/*
 * Funnels every shape through Add, which drops what is invisible or outside the depth range,
 * estimates its size in pixels and appends one instance. The camera's position, direction and
 * pixel scale are read once in the constructor, so a painter fits only the pose it was made with.
 */
#include "engine/render/world_painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace engine {

WorldPainter::WorldPainter(const Camera& camera, const MeshLibrary& meshes,
                           std::vector<MeshInstance>& out)
    : camera_(camera), meshes_(meshes), out_(out) {
    const Transform& t = camera.transform();
    cameraPosition_ = t.position();
    cameraForward_ = t.rotation() * Vec3::Forward();
    const Camera::Projection p = camera.ProjectionNow();
    const float halfHeight = p.orthographic ? p.orthographicSize : p.tanHalfFov;
    // With a height of 1080 and an orthographic size of 5, one unit covers 0.5 * 1080 / 5 = 108
    // pixels. A half height of zero gives 0 instead of a division by zero.
    pixelsPerUnit_ = halfHeight > 0 ? 0.5f * p.height / halfHeight : 0;
}

void WorldPainter::Add(MeshId mesh, Vec3 center, float radius, Quat rotation, Vec3 scale,
                       Color color, std::uint8_t flags) {
    if (color.a <= 0)
        return;
    // Distance along the view direction, so it is negative behind the camera.
    const float depth = Dot(center - cameraPosition_, cameraForward_);
    if (depth + radius < camera_.nearClipPlane || depth - radius > camera_.farClipPlane)
        return;
    if (color.a < 1)
        flags |= instance_flags::kTransparent;
    // A kept shape may have its center nearer than the near plane or even behind the camera;
    // clamping the depth keeps the perspective size positive.
    const float pixels = pixelsPerUnit_ * scale.MaxAbs() /
                         (camera_.orthographic ? 1 : std::max(depth, camera_.nearClipPlane));
    out_.push_back(
        {meshes_.ForPixels(mesh, pixels), flags, depth, pixels, center, scale, rotation, color});
}

void WorldPainter::Box(Vec3 center, Quat rotation, Vec3 size, Color color) {
    // Half the box's diagonal reaches its corners at any rotation: size (2, 3, 6) has length 7, so
    // radius 3.5.
    Add(MeshLibrary::kCube, center, 0.5f * size.Length(), rotation, size, color,
        instance_flags::kCastsShadow);
}

void WorldPainter::Sphere(Vec3 center, float radius, Color color, std::uint8_t flags) {
    const float d = 2 * radius;
    Add(MeshLibrary::kSphere, center, radius, {}, {d, d, d}, color, flags);
}

void WorldPainter::Quad(Vec3 center, Quat rotation, Vec2 size, Color color) {
    Add(MeshLibrary::kQuad, center, 0.5f * size.Length(), rotation, {size.x, size.y, 1}, color, 0);
}

void WorldPainter::Mesh(MeshId mesh, Vec3 origin, Quat rotation, Vec3 scale, Color color,
                        std::uint8_t flags) {
    // Library meshes are authored within a unit or two of their origin.
    Add(mesh, origin, 2 * scale.MaxAbs(), rotation, scale, color, flags);
}

}  // namespace engine
