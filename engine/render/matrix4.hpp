#pragma once
// A 4x4 matrix in column-major order, the layout GL shaders read, for the camera's view and
// projection.
#include <array>

#include "engine/core/math.hpp"

namespace engine {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    static Matrix4 Identity() { return {}; }
    // Rotation by q, then moved by t.
    static Matrix4 RotationTranslation(Quat q, Vec3 t);

    Matrix4 operator*(const Matrix4& o) const;
    // The point (w = 1) transformed, before the divide by w; w goes to `w`.
    Vec3 TransformPoint(Vec3 p, float& w) const;
};

}  // namespace engine
