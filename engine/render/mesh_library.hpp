#pragma once
// Every mesh the world's renderers draw, built once and referred to by a small id. The
// renderer uploads each mesh the first time it sees it and keeps it; the library only grows
// (meshes come from code and content, not from frames).
#include <cstdint>
#include <initializer_list>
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

    const MeshData& Get(MeshId id) const { return meshes_[Valid(id)]; }
    std::size_t size() const { return meshes_.size(); }

    // The box in the mesh's own space that holds all its vertices.
    struct Bounds {
        Vec3 min, max;
    };
    const Bounds& BoundsOf(MeshId id) const { return info_[Valid(id)].bounds; }

    // The coarsest version of a mesh whose outline stays within half a pixel of the round shape
    // it stands for, where one unit of the mesh's own space covers `pixelsPerUnit` pixels on
    // screen: far and small things are drawn with fewer triangles. Meshes with nothing round
    // in them have one version only.
    MeshId ForPixels(MeshId id, float pixelsPerUnit) const;

    // The mesh of a compound shape, baked from its parts the first time: the same shape (name
    // and parts) added again gives the same mesh, so a scene built once per level adds nothing
    // after the first.
    MeshId AddCompound(const CompoundMesh& compound);

  private:
    std::size_t Valid(MeshId id) const { return id < meshes_.size() ? id : 0; }
    // Adds coarser versions of a round primitive, one for each segment count, each made by
    // `make`; `radius`: of its round outline in its own space.
    void AddCoarser(MeshId fine, int fineSegments, std::initializer_list<int> segments,
                    MeshData (*make)(int segments), float radius);
    // The parts' own meshes `levels` steps coarser.
    MeshData Bake(const CompoundMesh& compound, int levels) const;
    MeshId Coarser(MeshId id, int levels) const;

    struct Info {
        Bounds bounds;
        MeshId coarser;      // itself when there is none
        float coarserBelow;  // pixels per unit at or under which `coarser` is used
    };
    std::vector<MeshData> meshes_;
    std::vector<Info> info_;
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
