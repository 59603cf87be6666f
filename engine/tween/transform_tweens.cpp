/*
 * Animates a transform through channels, each a pair of functions: one captures the start value
 * into the tween's state, the other writes the eased value to the transform. The move, jump, scale
 * and rotate functions only fill in the end value and settings such as the axes, then pass them
 * through Make to the tween system of the transform's world. The start lanes stay unset until the
 * capture runs, so the end value must be in the state before that.
 */
#include "engine/tween/transform_tweens.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/tween/tween_system.hpp"

namespace engine::tween {
namespace {

using Vec3Lanes = TweenValueTraits<Vec3>;

Transform& AsTransform(Object* target) {
    return *static_cast<Transform*>(target);
}

// An axis other than 0 or 1 means z. The reference lets callers assign through it.
float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Writes the eased value into the axes the tween owns, keeping the others of `current`.
Vec3 Blend(const TweenChannelState& s, Vec3 current, double eased) {
    // Bit n of axes stands for axis n: with axes = 2 only y is replaced, and x and z come back as
    // they were passed in.
    for (int axis = 0; axis < 3; ++axis)
        if (s.axes & (1u << axis))
            Axis(current, axis) = static_cast<float>(LerpLane(s.from.v[axis], s.to.v[axis], eased));
    return current;
}

constexpr std::uint8_t kAllAxes = 0x7;

const TweenChannel kPosition{
    [](TweenChannelState& s, Object* target, TweenHooks&) {
        s.from = Vec3Lanes::Pack(AsTransform(target).position());
    },
    [](const TweenChannelState& s, Object* target, TweenHooks&, double eased) {
        Transform& t = AsTransform(target);
        // A tween that owns all three axes overwrites every component, so the current position
        // need not be read. Otherwise it is read afresh on each step, which lets MoveX and MoveY
        // run on one transform together without undoing each other.
        t.SetPosition(Blend(s, s.axes == kAllAxes ? Vec3{} : t.position(), eased));
    },
};

const TweenChannel kLocalPosition{
    [](TweenChannelState& s, Object* target, TweenHooks&) {
        s.from = Vec3Lanes::Pack(AsTransform(target).localPosition());
    },
    [](const TweenChannelState& s, Object* target, TweenHooks&, double eased) {
        Transform& t = AsTransform(target);
        t.SetLocalPosition(Blend(s, s.axes == kAllAxes ? Vec3{} : t.localPosition(), eased));
    },
};

// A jump starts from the world position just as a move does, so it borrows that capture function;
// kPosition has to be defined above it.
const TweenChannel kJump{
    kPosition.capture,
    [](const TweenChannelState& s, Object* target, TweenHooks&, double eased) {
        Vec3 p = Vec3Lanes::Unpack(Lerp(s.from, s.to, eased));
        // Each hop is the parabola 4h·f·(1−f) over its share f of the way; f is 0 on landing.
        double hop = eased * s.count;
        // With count = 2 and eased = 0.25, hop and f are both 0.5 and the lift is the full power;
        // at eased = 0.5 hop is 1, f is 0 and the point is back on the line. Because floor rounds
        // down, f stays within 0 to 1 even for an ease that dips below 0.
        double f = hop - std::floor(hop);
        p.y += static_cast<float>(4.0 * s.power * f * (1.0 - f));
        AsTransform(target).SetPosition(p);
    },
};

const TweenChannel kScale{
    [](TweenChannelState& s, Object* target, TweenHooks&) {
        s.from = Vec3Lanes::Pack(AsTransform(target).localScale());
    },
    [](const TweenChannelState& s, Object* target, TweenHooks&, double eased) {
        AsTransform(target).SetLocalScale(Vec3Lanes::Unpack(Lerp(s.from, s.to, eased)));
    },
};

// Lane 0: the z angle. The x and y angles stay as they were, so their rotation (y, then x,
// composed exactly as Quat::Euler does) is worked out once, at the start.
const TweenChannel kLocalRotateZ{
    [](TweenChannelState& s, Object* target, TweenHooks&) {
        Vec3 e = AsTransform(target).localEulerAngles();
        // The remainder keeps the sign of the difference, and the branches below fold it into the
        // range above −180 up to 180. From 350 to 10 the difference is −340, which becomes 20, so
        // the tween runs from 350 to 370 rather than back through 340 degrees. Exactly half a turn
        // always goes the positive way.
        double delta = std::fmod(s.to.v[0] - e.z, 360.0);
        if (delta > 180)
            delta -= 360;
        else if (delta <= -180)
            delta += 360;
        s.from.v[0] = e.z;
        // The requested angle is replaced by its equivalent nearest the start, since the step
        // interpolates plain numbers and knows nothing of wrapping.
        s.to.v[0] = e.z + delta;
        s.turn = Quat::AngleAxis(e.y, Vec3::Up()) * Quat::AngleAxis(e.x, Vec3::Right());
    },
    [](const TweenChannelState& s, Object* target, TweenHooks&, double eased) {
        const auto z = static_cast<float>(LerpLane(s.from.v[0], s.to.v[0], eased));
        AsTransform(target).SetLocalRotation(s.turn * Quat::AngleAxis(z, Vec3::Forward()));
    },
};

Tween Make(Transform& t, const TweenChannel& channel, TweenChannelState values, float duration) {
    return Tweens(t.world()).Create(t.Id(), channel, values, duration);
}

TweenChannelState Towards(Vec3 to, std::uint8_t axes = kAllAxes) {
    TweenChannelState s;
    s.to = Vec3Lanes::Pack(to);
    s.axes = axes;
    return s;
}

// The other two components are mere filler, so the axis mask passed along with this vector must
// name the same axis.
Vec3 OnAxis(int axis, float value) {
    Vec3 v;
    Axis(v, axis) = value;
    return v;
}

}  // namespace

Tween Move(Transform& t, Vec3 to, float duration) {
    return Make(t, kPosition, Towards(to), duration);
}
Tween MoveX(Transform& t, float x, float duration) {
    return Make(t, kPosition, Towards(OnAxis(0, x), 1u << 0), duration);
}
Tween MoveY(Transform& t, float y, float duration) {
    return Make(t, kPosition, Towards(OnAxis(1, y), 1u << 1), duration);
}
Tween MoveZ(Transform& t, float z, float duration) {
    return Make(t, kPosition, Towards(OnAxis(2, z), 1u << 2), duration);
}

Tween LocalMove(Transform& t, Vec3 to, float duration) {
    return Make(t, kLocalPosition, Towards(to), duration);
}
Tween LocalMoveX(Transform& t, float x, float duration) {
    return Make(t, kLocalPosition, Towards(OnAxis(0, x), 1u << 0), duration);
}
Tween LocalMoveY(Transform& t, float y, float duration) {
    return Make(t, kLocalPosition, Towards(OnAxis(1, y), 1u << 1), duration);
}
Tween LocalMoveZ(Transform& t, float z, float duration) {
    return Make(t, kLocalPosition, Towards(OnAxis(2, z), 1u << 2), duration);
}

Tween Jump(Transform& t, Vec3 to, float power, int jumps, float duration) {
    TweenChannelState s = Towards(to);
    s.power = power;
    // At least one hop: with a count of 0, hop would stay 0 and the path would be flat.
    s.count = jumps < 1 ? 1 : jumps;
    return Make(t, kJump, s, duration);
}

Tween Scale(Transform& t, float to, float duration) {
    return Make(t, kScale, Towards({to, to, to}), duration);
}
Tween Scale(Transform& t, Vec3 to, float duration) {
    return Make(t, kScale, Towards(to), duration);
}

Tween LocalRotateZ(Transform& t, float degrees, float duration) {
    TweenChannelState s;
    // Stored as given; the shorter way round depends on the angle at the start, so the channel
    // settles it on capture.
    s.to.v[0] = degrees;
    return Make(t, kLocalRotateZ, s, duration);
}

int KillTweensOf(const Component& component, bool complete) {
    return Tweens(component.world()).KillTweensOf(component, complete);
}

int KillTweensOf(const GameObject& object, bool complete) {
    return Tweens(object.world()).KillTweensOf(object, complete);
}

}  // namespace engine::tween
