#pragma once
// Every mesh the world's renderers draw, built once and referred to by a small id. The
// renderer uploads each mesh the first time it sees it and keeps it; the library only grows
// (meshes come from code and content, not from frames).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/world_system.hpp"
#include "engine/render/compound_mesh.hpp"
#include "engine/render/mesh_data.hpp"

namespace engine {

class MeshLibrary : public WorldSystem {
  public:
    // Always there, in this order.
    static constexpr MeshId kCube = 0, kSphere = 1, kQuad = 2, kBevelBox = 3, kCylinder = 4,
                            kCone = 5, kCapsule = 6;

    explicit MeshLibrary(World& world);

    MeshId Add(MeshData mesh);
    // The flat polygon through these points; the same points give the same mesh.
    MeshId AddPolygon(std::span<const Vec3> points);

    const MeshData& Get(MeshId id) const { return meshes_[id < meshes_.size() ? id : 0]; }
    std::size_t size() const { return meshes_.size(); }

    // The mesh of a compound shape, baked from its parts the first time: the same shape (name
    // and parts) added again gives the same mesh, so a scene built once per level adds nothing
    // after the first.
    MeshId AddCompound(const CompoundMesh& compound);

  private:
    std::vector<MeshData> meshes_;
    struct Polygon {
        std::vector<Vec3> points;
        MeshId id;
    };
    std::vector<Polygon> polygons_;
    struct Baked {
        CompoundMesh compound;
        MeshId id;
    };
    std::vector<Baked> compounds_;
};

}  // namespace engine
