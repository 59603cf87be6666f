#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/world.hpp"

namespace engine {

namespace {

// The world's enabled cameras in the order they were enabled: the render list asks for the main
// camera every frame, so it is a lookup, not a search of the scene.
class CameraList : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;
    std::vector<ObjectId> enabled;
};

}  // namespace

Camera* Camera::main(const World& world) {
    const CameraList* list = world.TryGet<CameraList>();
    if (!list || list->enabled.empty())
        return nullptr;
    return static_cast<Camera*>(ObjectDB::Resolve(list->enabled.front()));
}

void Camera::OnEnable() {
    world().Use<CameraList>().enabled.push_back(Id());
}

void Camera::OnDisable() {
    auto& ids = world().Use<CameraList>().enabled;
    ids.erase(std::remove(ids.begin(), ids.end(), Id()), ids.end());
}

float Camera::Aspect() const {
    return world().screen().aspect();
}

Camera::Projection Camera::ProjectionNow() const {
    const Transform& t = transform();
    const Screen& screen = world().screen();
    return {t.rotation().Inverse(),
            t.position(),
            orthographic,
            orthographicSize,
            std::tan(fieldOfView * 0.5f * kDeg2Rad),
            Aspect(),
            static_cast<float>(screen.width()),
            static_cast<float>(screen.height())};
}

Vec3 Camera::Projection::ToScreen(Vec3 p) const {
    Vec3 local = inverseRotation * (p - position);
    float halfH = orthographic ? orthographicSize : tanHalfFov * local.z;
    float halfW = halfH * aspect;
    float ndcX = halfW != 0 ? local.x / halfW : 0;
    float ndcY = halfH != 0 ? local.y / halfH : 0;
    return {(ndcX * 0.5f + 0.5f) * width, (ndcY * 0.5f + 0.5f) * height, local.z};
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
