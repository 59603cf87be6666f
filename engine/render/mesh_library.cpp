#include "engine/render/mesh_library.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/render/primitive_meshes.hpp"

namespace engine {

MeshLibrary::MeshLibrary(World& world) : WorldSystem(world) {
    meshes_.push_back(UnitCube());
    meshes_.push_back(UnitSphere());
    meshes_.push_back(UnitQuad());
    meshes_.push_back(UnitBevelBox());
    meshes_.push_back(UnitCylinder());
    meshes_.push_back(UnitCone());
    meshes_.push_back(UnitCapsule());
}

MeshId MeshLibrary::Add(MeshData mesh) {
    if (meshes_.size() > std::numeric_limits<MeshId>::max()) {
        Log::Error("MeshLibrary: too many meshes; drawing a cube instead");
        return kCube;
    }
    meshes_.push_back(std::move(mesh));
    return static_cast<MeshId>(meshes_.size() - 1);
}

MeshId MeshLibrary::AddPolygon(std::span<const Vec3> points) {
    for (const Polygon& p : polygons_)
        if (std::equal(p.points.begin(), p.points.end(), points.begin(), points.end()))
            return p.id;
    const MeshId id = Add(FlatPolygon(points));
    polygons_.push_back({{points.begin(), points.end()}, id});
    return id;
}

CompoundId MeshLibrary::AddCompound(const CompoundMesh& compound) {
    for (std::size_t i = 0; i < compounds_.size(); ++i)
        if (compounds_[i] == compound)
            return static_cast<CompoundId>(i);
    // The largest id stays free: it names no shape.
    if (compounds_.size() >= std::numeric_limits<CompoundId>::max()) {
        Log::Error("MeshLibrary: too many compound shapes; \"" + compound.name +
                   "\" draws nothing");
        return std::numeric_limits<CompoundId>::max();
    }
    compounds_.push_back(compound);
    return static_cast<CompoundId>(compounds_.size() - 1);
}

const CompoundMesh& MeshLibrary::GetCompound(CompoundId id) const {
    static const CompoundMesh kNone;
    return id < compounds_.size() ? compounds_[id] : kNone;
}

}  // namespace engine
