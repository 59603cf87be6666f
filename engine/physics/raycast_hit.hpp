#pragma once
// One collider met by a ray cast.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

struct RaycastHit {
    // Reads as none once the collider has been removed, so hits may be kept across frames.
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;  // from the ray's origin; 0 when the ray starts inside the collider
};

}  // namespace engine
