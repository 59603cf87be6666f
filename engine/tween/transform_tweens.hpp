#pragma once
// Tweens of a transform: moves, jumps, scales and rotation about z. Each is tied to the
// transform, so it ends silently when its object is removed and KillTweensOf reaches it. The
// start value is read when the tween starts (after its delay), not when it is made.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine::tween {

// World position; the single-axis forms leave the other axes free to change meanwhile.
Tween Move(Transform& transform, Vec3 to, float duration);
Tween MoveX(Transform& transform, float x, float duration);
Tween MoveY(Transform& transform, float y, float duration);
Tween MoveZ(Transform& transform, float z, float duration);

// Position relative to the parent.
Tween LocalMove(Transform& transform, Vec3 to, float duration);
Tween LocalMoveX(Transform& transform, float x, float duration);
Tween LocalMoveY(Transform& transform, float y, float duration);
Tween LocalMoveZ(Transform& transform, float z, float duration);

// To the world point `to` along the straight line from the start, lifted by `jumps` parabolic
// hops each `power` high above the line (world up); it lands exactly on `to`.
Tween Jump(Transform& transform, Vec3 to, float power, int jumps, float duration);

// Local scale, uniform or per axis.
Tween Scale(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, Vec3 to, float duration);

// Local rotation about z to `degrees`, the shorter way round; the x and y angles are kept.
Tween LocalRotateZ(Transform& transform, float degrees, float duration);

// Kills the tweens of one component, or of an object with all its components.
int KillTweensOf(const Component& component, bool complete = false);
int KillTweensOf(const GameObject& object, bool complete = false);

}  // namespace engine::tween
