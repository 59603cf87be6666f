#pragma once
// Draws its object as a simple solid: a box, a sphere, a flat quad, a small mesh given as
// points or a compound shape of the mesh library, coloured by its first material (a compound's
// parts are tinted by it). Sizes are in the object's local units, so the transform's scale
// applies on top.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/world_renderable.hpp"

namespace engine {

class MeshRenderer : public Behaviour, public WorldRenderable {
  public:
    MeshRenderer() = default;
    MeshRenderer(WorldShape shape, Vec3 size, Color color);

    // Box: edge lengths. Sphere: size.x is the diameter. Quad: size.x by size.y in the local
    // x/y plane. Mesh: ignored (the points carry the size). Compound: a scale on its parts.
    WorldShape shape = WorldShape::Box;
    Vec3 size{1, 1, 1};

    // Local points of a Mesh shape: a flat polygon through them is drawn. Needs the renderer to
    // be on an object (the world's mesh library keeps the polygon).
    const std::vector<Vec3>& meshPoints() const { return meshPoints_; }
    void SetMesh(std::vector<Vec3> points);
    // Draws this compound shape from now on (the world's mesh library keeps it). Needs the
    // renderer to be on an object.
    void SetCompound(const CompoundMesh& compound);

    // The first material; there is always at least one. Its address stays valid until the
    // material list is replaced.
    Material& material() { return materials_.front(); }
    const Material& material() const { return materials_.front(); }
    const std::vector<Material>& materials() const { return materials_; }
    // An empty list leaves one default material.
    void SetMaterials(std::vector<Material> materials);

    void OnEnable() override;
    void OnDisable() override;
    void Draw(WorldPainter& painter) const override;

  private:
    std::vector<Material> materials_{1};
    std::vector<Vec3> meshPoints_;
    MeshId meshId_ = MeshLibrary::kQuad;
};

}  // namespace engine
