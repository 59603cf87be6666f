#include "engine/render/mesh_library.hpp"

#include <algorithm>
#include <cmath>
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

MeshId MeshLibrary::AddCompound(const CompoundMesh& compound) {
    for (const Baked& b : compounds_)
        if (b.compound == compound)
            return b.id;
    MeshData baked;
    for (const MeshPart& part : compound.parts) {
        const MeshData& piece = Get(part.mesh);
        if (baked.vertices.size() + piece.vertices.size() > std::numeric_limits<MeshId>::max()) {
            Log::Error("MeshLibrary: \"" + compound.name + "\" has too many vertices; its last " +
                       "parts are left out");
            break;
        }
        const auto base = static_cast<std::uint16_t>(baked.vertices.size());
        for (const MeshVertex& v : piece.vertices) {
            // Normals go through the inverse scale, so a stretched part keeps square-on faces.
            auto inverse = [](float s) { return 1 / (std::fabs(s) > 1e-4f ? s : 1e-4f); };
            const Vec3 n = Scale(
                v.normal, {inverse(part.scale.x), inverse(part.scale.y), inverse(part.scale.z)});
            baked.vertices.push_back({part.offset + part.rotation * Scale(v.position, part.scale),
                                      (part.rotation * n).Normalized(),
                                      {v.color.r * part.color.r, v.color.g * part.color.g,
                                       v.color.b * part.color.b, v.color.a * part.color.a}});
        }
        for (std::uint16_t index : piece.indices)
            baked.indices.push_back(static_cast<std::uint16_t>(base + index));
    }
    const MeshId id = Add(std::move(baked));
    compounds_.push_back({compound, id});
    return id;
}

}  // namespace engine
