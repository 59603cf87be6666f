/*
 * Turns a shape, a size and the first material into at most one painter call per Draw, placed by
 * the object's transform. SetMesh and SetCompound fetch a mesh id from the world's library ahead
 * of drawing, and both store it in meshId_, so the later call wins. Enabling adds the renderer to
 * the render system and disabling removes it.
 */
#include "engine/render/mesh_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/world_painter.hpp"

namespace engine {

MeshRenderer::MeshRenderer(WorldShape shape_, Vec3 size_, Color color)
    : shape(shape_), size(size_), materials_{Material(color)} {}

void MeshRenderer::SetMesh(std::vector<Vec3> points) {
    // `shape` is left alone, so the polygon shows only while it is WorldShape::Mesh.
    meshPoints_ = std::move(points);
    meshId_ = world().Use<MeshLibrary>().AddPolygon(meshPoints_);
}

void MeshRenderer::SetCompound(const CompoundMesh& compound) {
    shape = WorldShape::Compound;
    meshId_ = world().Use<MeshLibrary>().AddCompound(compound);
}

void MeshRenderer::SetMaterials(std::vector<Material> materials) {
    materials_ = std::move(materials);
    // material() calls front(), which is undefined on an empty vector.
    if (materials_.empty())
        materials_.emplace_back();
}

void MeshRenderer::OnEnable() {
    world().Use<RenderSystem>().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (auto* system = world().TryGet<RenderSystem>())
        system->Remove(*this);
}

void MeshRenderer::Draw(WorldPainter& painter) const {
    Color color = material().color();
    if (color.a <= 0)
        return;
    const Transform& t = transform();
    Vec3 position = t.position();
    Quat rotation = t.rotation();
    Vec3 scale = t.lossyScale();
    switch (shape) {
        case WorldShape::Box:
            painter.Box(position, rotation, Scale(size, scale), color);
            break;
        case WorldShape::Sphere: {
            // A sphere stays round under uneven scale: size.x 2 and scale (1, 3, 1) give radius 2
            // * 0.5 * 3 = 3.
            float largest = scale.MaxAbs();
            painter.Sphere(position, size.x * 0.5f * largest, color,
                           engine::instance_flags::kCastsShadow);
            break;
        }
        case WorldShape::Quad:
            painter.Quad(position, rotation, {size.x * scale.x, size.y * scale.y}, color);
            break;
        case WorldShape::Mesh:
            painter.Mesh(meshId_, position, rotation, scale, color, 0);
            break;
        case WorldShape::Compound:
            painter.Mesh(meshId_, position, rotation, Scale(size, scale), color);
            break;
    }
}

}  // namespace engine
