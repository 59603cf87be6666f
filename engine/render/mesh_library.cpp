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

}  // namespace engine
