#pragma once
// The meshes file: named compound shapes, each a list of the mesh library's primitives placed,
// sized, turned and coloured, so actors get their looks from content. Other sections name the
// shape they draw with, checked against this list when they load.
#include <vector>

#include "engine/render/compound_mesh.hpp"
#include "game/content/content_file.hpp"

namespace game {

struct MeshesContent {
    std::vector<engine::CompoundMesh> meshes;

    // The shape `name` (a content string) names; fails on that field when there is none.
    const engine::CompoundMesh& Find(const ContentNode& name) const;

    // `meshes` is the file's meshes entry: an object of shapes by name.
    static MeshesContent Load(const ContentNode& meshes);
};

}  // namespace game
