/*
 * Turns the meshes section of the content into compound shapes and looks them up by name for other
 * sections. Load walks the shapes and hands each entry of a shape's list to LoadPart, which checks
 * the primitive's name, the ranges and the sizes. Bad content is reported through Fail on the node
 * at fault, so what reaches the renderer has already passed these limits.
 */
#include "game/meshes/meshes_content.hpp"

#include <string>

#include "engine/render/mesh_library.hpp"

namespace game {
namespace {

// Far more than any actor needs, and few enough that a shape stays cheap to draw.
constexpr std::size_t kMostParts = 16;
// Parts sit within a few units of their shape's origin (the renderer's culling assumes it).
constexpr float kPartReach = 4;
constexpr float kLargestPart = 8;

struct Primitive {
    const char* name;
    engine::MeshId mesh;
};
constexpr Primitive kPrimitives[] = {
    {"box", engine::MeshLibrary::kCube},      {"bevelBox", engine::MeshLibrary::kBevelBox},
    {"sphere", engine::MeshLibrary::kSphere}, {"cylinder", engine::MeshLibrary::kCylinder},
    {"cone", engine::MeshLibrary::kCone},     {"capsule", engine::MeshLibrary::kCapsule},
};

// Searches the table in order and gathers the names passed on the way, so that a miss can list
// every accepted name in its message. No return follows Fail, so it has to leave the function
// itself.
engine::MeshId PrimitiveMesh(const ContentNode& n) {
    const std::string name = n.String();
    std::string known;
    for (const Primitive& p : kPrimitives) {
        if (name == p.name)
            return p.mesh;
        known += known.empty() ? "" : ", ";
        known += p.name;
    }
    n.Fail("expected one of " + known + ", got \"" + name + "\"");
}

engine::Vec3 Within(const ContentNode& n, float min, float max) {
    n.ArraySize(3, 3);
    return {n[0].Float(min, max), n[1].Float(min, max), n[2].Float(min, max)};
}

engine::Vec3 PartScale(const ContentNode& n) {
    const engine::Vec3 v = Within(n, 0, kLargestPart);
    // The range given to Within starts at 0, so a flat part is refused here. The negated test also
    // refuses NaN, which compares false with everything.
    if (!(v.x > 0 && v.y > 0 && v.z > 0))
        n.Fail("expected a size above 0 on every axis");
    return v;
}

engine::MeshPart LoadPart(const ContentNode& p) {
    return {
        .mesh = PrimitiveMesh(p["primitive"]),
        .offset = Within(p["offset"], -kPartReach, kPartReach),
        .scale = PartScale(p["scale"]),
        // Degrees about x, y and z, as every authored rotation of the game is given.
        .rotation = engine::Quat::Euler(Within(p["rotation"], -360, 360)),
        .color = p["colour"].Color(),
    };
}

}  // namespace

MeshesContent MeshesContent::Load(const ContentNode& meshes) {
    MeshesContent content;
    for (const std::string& name : meshes.Keys()) {
        const ContentNode parts = meshes[name];
        const std::size_t count = parts.ArraySize(1, kMostParts);
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements, so a shape is filled completely before the next one is added.
        engine::CompoundMesh& mesh = content.meshes.emplace_back();
        mesh.name = name;
        for (std::size_t i = 0; i < count; ++i)
            mesh.parts.push_back(LoadPart(parts[i]));
    }
    return content;
}

// A linear search that returns a reference into meshes, so the result must not outlive this object
// or a change to that vector.
const engine::CompoundMesh& MeshesContent::Find(const ContentNode& name) const {
    const std::string wanted = name.String();
    for (const engine::CompoundMesh& mesh : meshes)
        if (mesh.name == wanted)
            return mesh;
    name.Fail("expected the name of a shape in meshes.json, got \"" + wanted + "\"");
}

}  // namespace game
