#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/world.hpp"

namespace engine {

Camera* Camera::main(const World& world) {
    // Usual case: the first camera found is enabled.
    Camera* first = world.FindFirstObjectOfType<Camera>();
    if (!first || first->isActiveAndEnabled())
        return first;
    // Rare: walk on to the first enabled one, without collecting them.
    Camera* found = nullptr;
    world.ForEachComponent<Camera>([&](Camera& c) {
        if (!found && c.isActiveAndEnabled())
            found = &c;
    });
    return found;
}

float Camera::Aspect() const {
    return world().screen().aspect();
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    const Transform& t = transform();
    Vec3 local = t.rotation().Inverse() * (p - t.position());
    const Screen& screen = world().screen();
    float halfH =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad) * local.z;
    float halfW = halfH * Aspect();
    float ndcX = halfW != 0 ? local.x / halfW : 0;
    float ndcY = halfH != 0 ? local.y / halfH : 0;
    return {(ndcX * 0.5f + 0.5f) * static_cast<float>(screen.width()),
            (ndcY * 0.5f + 0.5f) * static_cast<float>(screen.height()), local.z};
}

Ray Camera::ScreenPointToRay(Vec3 s) const {
    const Transform& t = transform();
    const Screen& screen = world().screen();
    float ndcX = s.x / static_cast<float>(screen.width()) * 2.0f - 1.0f;
    float ndcY = s.y / static_cast<float>(screen.height()) * 2.0f - 1.0f;
    Quat rot = t.rotation();
    if (orthographic) {
        Vec3 local{ndcX * orthographicSize * Aspect(), ndcY * orthographicSize, nearClipPlane};
        return {t.position() + rot * local, rot * Vec3::Forward()};
    }
    float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    Vec3 dirLocal{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.0f};
    Vec3 origin = t.position() + rot * (dirLocal * nearClipPlane);
    return {origin, (rot * dirLocal).Normalized()};
}

}  // namespace engine
