#pragma once
// A shape made of library meshes, each placed, sized, turned and coloured within the whole: a
// tower of a drum, a crown and a door. The library bakes it into one mesh with a colour per
// vertex, so an actor is one instance however many parts it has.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh_data.hpp"

namespace engine {

struct MeshPart {
    MeshId mesh = 0;  // the cube
    Vec3 offset;      // of the part's centre from the shape's origin
    Vec3 scale{1, 1, 1};
    Quat rotation;
    // Multiplied by the colour the shape is drawn with, so white parts take that colour.
    Color color = Color::White();

    constexpr bool operator==(const MeshPart&) const = default;
};

struct CompoundMesh {
    std::string name;
    std::vector<MeshPart> parts;

    bool operator==(const CompoundMesh&) const = default;
};

}  // namespace engine
