#pragma once
// Tweened values travel as four double lanes, so one interpolation serves floats, integers,
// vectors and colours (doubles keep integer counters exact beyond float precision).
#include <cmath>
#include <concepts>

#include "engine/core/math.hpp"

namespace engine {

struct TweenLanes {
    double v[4] = {0, 0, 0, 0};
};

// In doubles, from + (to - from) * 1 lies far closer to `to` than half a float step, so values
// written back as floats (or rounded integers) land exactly on the end value.
inline double LerpLane(double from, double to, double t) {
    return from + (to - from) * t;
}

inline TweenLanes Lerp(const TweenLanes& from, const TweenLanes& to, double t) {
    TweenLanes r;
    for (int i = 0; i < 4; ++i)
        r.v[i] = LerpLane(from.v[i], to.v[i], t);
    return r;
}

template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static TweenLanes Pack(float x) { return {{x, 0, 0, 0}}; }
    static float Unpack(const TweenLanes& l) { return static_cast<float>(l.v[0]); }
};

// Integer tweens step through whole numbers, rounding the interpolated value.
template <>
struct TweenValueTraits<int> {
    static TweenLanes Pack(int x) { return {{static_cast<double>(x), 0, 0, 0}}; }
    static int Unpack(const TweenLanes& l) { return static_cast<int>(std::lround(l.v[0])); }
};

template <>
struct TweenValueTraits<Vec3> {
    static TweenLanes Pack(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
    static Vec3 Unpack(const TweenLanes& l) {
        return {static_cast<float>(l.v[0]), static_cast<float>(l.v[1]), static_cast<float>(l.v[2])};
    }
};

template <>
struct TweenValueTraits<Color> {
    static TweenLanes Pack(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    static Color Unpack(const TweenLanes& l) {
        return {static_cast<float>(l.v[0]), static_cast<float>(l.v[1]), static_cast<float>(l.v[2]),
                static_cast<float>(l.v[3])};
    }
};

template <class T>
concept TweenValue = requires(const TweenLanes& l, T x) {
    { TweenValueTraits<T>::Pack(x) } -> std::same_as<TweenLanes>;
    { TweenValueTraits<T>::Unpack(l) } -> std::same_as<T>;
};

}  // namespace engine
