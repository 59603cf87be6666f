#pragma once
// The shapes every renderer draws, each of unit size centred on its origin, so an instance's
// scale gives its size.
#include <span>

#include "engine/render/mesh_data.hpp"

namespace engine {

// Edges of length 1; each face has its own normals, so edges stay crisp.
MeshData UnitCube();
// Diameter 1, smooth.
MeshData UnitSphere(int rings = 12, int segments = 20);
// 1 by 1 in the local x/y plane, facing -z, lit on both sides.
MeshData UnitQuad();
// A flat polygon through up to 255 points, fanned from the first; lit on both sides.
MeshData FlatPolygon(std::span<const Vec3> points);

}  // namespace engine
