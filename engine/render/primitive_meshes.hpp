#pragma once
// The shapes every renderer draws, each of unit size centred on its origin, so an instance's
// scale gives its size. Solids are closed and wound alike (each triangle's a→b→c turns so that
// Cross(b - a, c - a) points out of the solid), so one culling rule serves them all.
#include <span>

#include "engine/render/mesh_data.hpp"

namespace engine {

// The round ones are coarse: actors are a few of them each and small on a phone, and a software
// renderer shades every vertex of every instance.

// Edges of length 1; each face has its own normals, so edges stay crisp.
MeshData UnitCube();
// A unit cube whose edges and corners are cut off `bevel` deep (0 to 0.25), flat-faced.
MeshData UnitBevelBox(float bevel = 0.08f);
// Diameter 1, smooth.
MeshData UnitSphere(int rings = 8, int segments = 16);
// Diameter 1 and height 1 along y, smooth round its side, flat ends.
MeshData UnitCylinder(int segments = 12);
// Base of diameter 1 at y = -0.5, tip at y = 0.5.
MeshData UnitCone(int segments = 12);
// Height 1 along y, diameter 0.5: a cylinder with half-spheres on both ends, smooth.
MeshData UnitCapsule(int rings = 6, int segments = 12);
// 1 by 1 in the local x/y plane, facing -z, lit on both sides.
MeshData UnitQuad();
// A flat polygon through up to 255 points, fanned from the first; lit on both sides.
MeshData FlatPolygon(std::span<const Vec3> points);

}  // namespace engine
