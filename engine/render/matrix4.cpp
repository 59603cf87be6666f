/*
 * Matrices here act on column vectors, so in a * b the right-hand b is applied to a point first.
 */
#include "engine/render/matrix4.hpp"

namespace engine {

Matrix4 Matrix4::RotationTranslation(Quat q, Vec3 t) {
    Matrix4 r;
    // The rotated axes become the columns; r starts as the identity, so its bottom row stays 0, 0,
    // 0, 1 and w comes out as 1.
    const Vec3 axes[3] = {q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()};
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = axes[c].x;
        r.at(1, c) = axes[c].y;
        r.at(2, c) = axes[c].z;
    }
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += at(row, k) * o.at(k, c);
            r.at(row, c) = sum;
        }
    return r;
}

Vec3 Matrix4::TransformPoint(Vec3 p, float& w) const {
    auto row = [&](int i) { return at(i, 0) * p.x + at(i, 1) * p.y + at(i, 2) * p.z + at(i, 3); };
    w = row(3);
    return {row(0), row(1), row(2)};
}

}  // namespace engine
