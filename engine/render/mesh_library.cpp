#include "engine/render/mesh_library.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/render/primitive_meshes.hpp"

namespace engine {

namespace {

// A round outline of `radius` drawn with `segments` straight sides is cut in by up to
// radius * (1 - cos(pi / segments)): at most half a pixel up to this many pixels per unit.
float HalfPixelUpTo(float radius, int segments) {
    return 0.5f / (radius * (1 - std::cos(kPi / static_cast<float>(segments))));
}

// Round ends take half as many rings as there are segments round them, an even count so the
// widest ring is there.
int RingsFor(int segments) {
    return (segments / 2 + 1) / 2 * 2;
}
MeshData CoarseSphere(int segments) {
    return UnitSphere(RingsFor(segments), segments);
}
MeshData CoarseCylinder(int segments) {
    return UnitCylinder(segments);
}
MeshData CoarseCone(int segments) {
    return UnitCone(segments);
}
MeshData CoarseCapsule(int segments) {
    return UnitCapsule(RingsFor(segments), segments);
}

// Keeps one of each run of equal vertices (a seam's two ends, a pole's row, the rim shared by a
// cone's neighbouring sides): a software driver shades every vertex the triangles use.
void Weld(MeshData& mesh) {
    auto key = [&](std::uint16_t i) {
        const MeshVertex& v = mesh.vertices[i];
        auto q = [](float f) { return std::lround(f * 1e5f); };
        return std::array<long, 10>{
            q(v.position.x), q(v.position.y), q(v.position.z), q(v.normal.x), q(v.normal.y),
            q(v.normal.z),   q(v.color.r),    q(v.color.g),    q(v.color.b),  q(v.color.a)};
    };
    std::vector<std::uint16_t> order(mesh.vertices.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint16_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint16_t a, std::uint16_t b) { return key(a) < key(b); });
    // Each vertex goes to the first of its equals, and those keep their order.
    std::vector<std::uint16_t> first(mesh.vertices.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        first[order[k]] =
            k > 0 && key(order[k]) == key(order[k - 1]) ? first[order[k - 1]] : order[k];
    std::vector<std::uint16_t> to(mesh.vertices.size());
    std::vector<MeshVertex> kept;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] == i) {
            to[i] = static_cast<std::uint16_t>(kept.size());
            kept.push_back(mesh.vertices[i]);
        } else {
            to[i] = to[first[i]];
        }
    }
    for (std::uint16_t& index : mesh.indices)
        index = to[index];
    mesh.vertices = std::move(kept);
}

}  // namespace

MeshLibrary::MeshLibrary(World& world) : WorldSystem(world) {
    Add(UnitCube());
    Add(UnitSphere());
    Add(UnitQuad());
    Add(UnitBevelBox());
    Add(UnitCylinder());
    Add(UnitCone());
    Add(UnitCapsule());
    // The segment counts of the default shapes first, then their coarser versions.
    AddCoarser(kSphere, 16, {12, 8, 6}, CoarseSphere, 0.5f);
    AddCoarser(kCylinder, 12, {8, 6}, CoarseCylinder, 0.5f);
    AddCoarser(kCone, 12, {8, 6}, CoarseCone, 0.5f);
    AddCoarser(kCapsule, 12, {8, 6}, CoarseCapsule, 0.25f);
}

void MeshLibrary::AddCoarser(MeshId fine, int fineSegments, std::initializer_list<int> segments,
                             MeshData (*make)(int segments), float radius) {
    MeshId previous = fine;
    int previousSegments = fineSegments;
    for (int s : segments) {
        if (s >= previousSegments)
            continue;
        const MeshId id = Add(make(s));
        info_[previous].coarser = id;
        info_[previous].coarserBelow = HalfPixelUpTo(radius, s);
        previous = id;
        previousSegments = s;
    }
}

MeshId MeshLibrary::Add(MeshData mesh) {
    if (meshes_.size() > std::numeric_limits<MeshId>::max()) {
        Log::Error("MeshLibrary: too many meshes; drawing a cube instead");
        return kCube;
    }
    Bounds bounds{};
    if (!mesh.vertices.empty())
        bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
    for (const MeshVertex& v : mesh.vertices) {
        bounds.min = {std::min(bounds.min.x, v.position.x), std::min(bounds.min.y, v.position.y),
                      std::min(bounds.min.z, v.position.z)};
        bounds.max = {std::max(bounds.max.x, v.position.x), std::max(bounds.max.y, v.position.y),
                      std::max(bounds.max.z, v.position.z)};
    }
    Weld(mesh);
    meshes_.push_back(std::move(mesh));
    const auto id = static_cast<MeshId>(meshes_.size() - 1);
    info_.push_back({bounds, id, 0});
    return id;
}

MeshId MeshLibrary::ForPixels(MeshId id, float pixelsPerUnit) const {
    if (id >= meshes_.size())
        return id;
    while (info_[id].coarser != id && pixelsPerUnit <= info_[id].coarserBelow)
        id = info_[id].coarser;
    return id;
}

MeshId MeshLibrary::Coarser(MeshId id, int levels) const {
    id = static_cast<MeshId>(Valid(id));
    for (; levels > 0 && info_[id].coarser != id; --levels)
        id = info_[id].coarser;
    return id;
}

MeshId MeshLibrary::AddPolygon(std::span<const Vec3> points) {
    for (const Polygon& p : polygons_)
        if (std::equal(p.points.begin(), p.points.end(), points.begin(), points.end()))
            return p.id;
    const MeshId id = Add(FlatPolygon(points));
    polygons_.push_back({{points.begin(), points.end()}, id});
    return id;
}

MeshData MeshLibrary::Bake(const CompoundMesh& compound, int levels) const {
    MeshData baked;
    for (const MeshPart& part : compound.parts) {
        const MeshData& piece = Get(Coarser(part.mesh, levels));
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
    return baked;
}

MeshId MeshLibrary::AddCompound(const CompoundMesh& compound) {
    for (const Baked& b : compounds_)
        if (b.compound == compound)
            return b.id;
    const MeshId id = Add(Bake(compound, 0));
    compounds_.push_back({compound, id});
    // Coarser versions while a part has one, each used where every part's own would be: a part
    // scaled by s covers s times the pixels per unit of the whole.
    MeshId previous = id;
    float below = std::numeric_limits<float>::infinity();
    for (int level = 1; meshes_.size() <= std::numeric_limits<MeshId>::max(); ++level) {
        bool coarser = false;
        for (const MeshPart& part : compound.parts) {
            const MeshId was = Coarser(part.mesh, level - 1);
            if (Coarser(part.mesh, level) == was)
                continue;
            coarser = true;
            below = std::min(below, info_[was].coarserBelow / std::max(part.scale.MaxAbs(), 1e-4f));
        }
        if (!coarser)
            break;
        const MeshId next = Add(Bake(compound, level));
        info_[previous].coarser = next;
        info_[previous].coarserBelow = below;
        previous = next;
    }
    return id;
}

}  // namespace engine
