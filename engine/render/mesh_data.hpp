#pragma once
// A mesh's geometry as the renderer keeps it on the GPU: positions, normals and colours in the
// mesh's own space, triangles as indices. Built once (at start or when content loads), never per
// frame.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// A mesh of the world's MeshLibrary.
using MeshId = std::uint16_t;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    // Multiplied by the instance's colour: white but in shapes baked from coloured parts.
    Color color;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // three per triangle
    // Flat shapes are lit from whichever side faces the camera.
    bool twoSided = false;
};

}  // namespace engine
