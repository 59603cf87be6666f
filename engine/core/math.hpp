/*
 * Provides vector, quaternion, colour, ray and plane arithmetic on small values that own nothing.
 * Rotations are built from degrees or directions, combined with the quaternion product and applied
 * to vectors, and the formulas that apply or invert them expect unit length. The Normalized
 * methods replace a near-zero input with a zero vector or the identity instead of dividing by it.
 * The interpolation functions do not clamp their factor, so values outside 0 to 1 extrapolate.
 */
#pragma once
// Small value types shared by every engine subsystem: vectors, quaternions, colours, rays.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // The largest component's size: how far a scale stretches anything at most.
    float MaxAbs() const { return std::max({std::fabs(x), std::fabs(y), std::fabs(z)}); }
    // A vector no longer than 1e-12 becomes zero, so callers can detect a missing direction by
    // testing for zero length, as LookRotation does.
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order of the arguments sets the sign: Cross(Up, Forward) is Right, and swapping them gives
// its negative.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Component-wise product, used for non-uniform scale.
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Component by component.
inline Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
// When either component is NaN the comparison fails and b's component is taken; Max behaves the
// same way.
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

struct Quat {
    // The default w of 1 makes a default quaternion the identity rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }

    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 n = axis.Normalized();
        // A quaternion holds half the angle, because it acts on a vector from both sides. For 90
        // degrees about y, h is 45 degrees and the result is (0, 0.7071, 0, 0.7071).
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Rotation by z, then x, then y degrees (the usual order for authored Euler angles).
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) *
               AngleAxis(zDeg, Vec3::Forward());
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // The rotation that turns the local forward axis (z) along `forward`, with the local up axis
    // as near `up` as it can be. Straight up or down, the local up leans towards world forward.
    static Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

    // (a * b) * v equals a * (b * v), so the right operand turns first and the order matters.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Gives the same result as q * v * inverse(q) for a unit quaternion, with two cross products.
    // Turning (0, 0, 1) by 90 degrees about y gives t = (1.4142, 0, 0), then t * w = (1, 0, 0) and
    // Cross(q, t) = (0, 0, -1), which add up to (1, 0, 0).
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 q{x, y, z};
        Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
    // Where the local x, y and z axes turn to: the rotation matrix's columns, cheaper than
    // turning three unit vectors (unit quaternions only).
    struct Axes {
        Vec3 x, y, z;
    };
    constexpr Axes RotatedAxes() const {
        const float xx = x * x, yy = y * y, zz = z * z;
        const float xy = x * y, xz = x * z, yz = y * z;
        const float wx = w * x, wy = w * y, wz = w * z;
        return {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)},
                {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
                {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)}};
    }
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
    constexpr bool operator==(const Quat&) const = default;
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    // Euler angles in degrees, each in [0, 360), inverse of Euler().
    Vec3 EulerAngles() const;
};

inline Vec3 Quat::EulerAngles() const {
    auto wrap = [](float d) {
        d = std::fmod(d, 360.0f);
        return d < 0 ? d + 360.0f : d;
    };
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    // The limit is reached at about 89.2 degrees of x. Beyond it y and z turn about nearly the
    // same axis and cannot be told apart, so z is set to 0 and y takes the whole turn.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

inline Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() == 0)
        return Identity();
    Vec3 r = Cross(up, f);
    // When forward is parallel to up the cross product vanishes and gives no right axis, so a hint
    // along z is used in place of up.
    if (r.SqrLength() < 1e-12f)
        r = Cross(Vec3{0, 0, f.y > 0 ? -1.0f : 1.0f}, f);
    r = r.Normalized();
    Vec3 u = Cross(f, r);
    // The rotation matrix with columns r, u, f, as a quaternion.
    float trace = r.x + u.y + f.z;
    Quat q;
    // Each branch computes one component from a square root and divides by four times that
    // component. Choosing by the trace or the largest diagonal entry keeps the divisor well away
    // from zero. With no rotation the trace is 3, so s is 4 and w is 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

inline float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Spherical interpolation along the shorter arc.
inline Quat Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation, so flipping b when the dot product is negative selects the
    // shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations the sine below approaches zero, so a normalized linear blend is
    // used instead.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    // Here d lies between 0 and 0.9995, so s is not zero. Halfway between 0 and 90 degrees about
    // y, th is 45 degrees and both weights are 0.5412, giving a turn of 45 degrees.
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;  // plane: Dot(normal, p) + distance == 0
    static Plane FromNormalAndPoint(Vec3 n, Vec3 p) {
        Vec3 u = n.Normalized();
        // The sign is opposite to the offset along the normal: an upward plane through (0, 3, 0)
        // has distance -3.
        return {u, -Dot(u, p)};
    }
    // Distance along the ray to the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        // Solves the plane equation for a point on the ray. From (0, 5, 0) straight down onto the
        // default plane, denom is -1 and num is -5, so enter is 5. A plane behind the origin still
        // writes its negative distance to enter, and a ray starting on the plane returns false.
        float denom = Dot(normal, ray.direction);
        float num = -Dot(normal, ray.origin) - distance;
        if (std::fabs(denom) < 1e-8f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        return enter > 0;
    }
};

}  // namespace engine
