/*
 * Keeps each world's enabled cameras in a list and converts between world space and screen pixels.
 * Enabling appends an id and disabling removes it, so the front entry is the main camera.
 * ProjectionNow() caches its values until the pose, lens settings or screen size change, and
 * ToScreen() works from that copy alone. ViewProjection() and ScreenPointToRay() read the
 * transform and settings afresh on each call.
 */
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
    // The cast relies on Camera::OnEnable() being the one place that adds ids here.
    return static_cast<Camera*>(ObjectDB::Resolve(list->enabled.front()));
}

void Camera::OnEnable() {
    world().Use<CameraList>().enabled.push_back(Id());
}

void Camera::OnDisable() {
    auto& ids = world().Use<CameraList>().enabled;
    // Removes every copy of the id and keeps the others in order, so the next oldest becomes main.
    ids.erase(std::remove(ids.begin(), ids.end(), Id()), ids.end());
}

float Camera::Aspect() const {
    return world().screen().aspect();
}

Camera::Projection Camera::ProjectionNow() const {
    const Transform& t = transform();
    const Screen& screen = world().screen();
    // The clip planes are left out of the key because Projection holds nothing derived from them;
    // a field added there needs its inputs compared here too.
    if (made_.valid && made_.orthographic == orthographic && made_.fieldOfView == fieldOfView &&
        made_.orthographicSize == orthographicSize && made_.width == screen.width() &&
        made_.height == screen.height() && t.UnchangedSince(made_.tick))
        return projection_;
    made_ = {Transform::PoseClock(), made_.version + 1, true,           orthographic, fieldOfView,
             orthographicSize,       screen.width(),    screen.height()};
    projection_ = {t.rotation().Inverse(),
                   t.position(),
                   orthographic,
                   orthographicSize,
                   std::tan(fieldOfView * 0.5f * kDeg2Rad),
                   Aspect(),
                   static_cast<float>(screen.width()),
                   static_cast<float>(screen.height())};
    return projection_;
}

Vec3 Camera::Projection::ToScreen(Vec3 p) const {
    Vec3 local = inverseRotation * (p - position);
    // In perspective the visible half height grows with depth: at 60 degrees and depth 10 it is
    // about 5.77. Behind the camera it turns negative and flips x and y, which only the returned z
    // reveals.
    float halfH = orthographic ? orthographicSize : tanHalfFov * local.z;
    float halfW = halfH * aspect;
    float ndcX = halfW != 0 ? local.x / halfW : 0;
    float ndcY = halfH != 0 ? local.y / halfH : 0;
    return {(ndcX * 0.5f + 0.5f) * width, (ndcY * 0.5f + 0.5f) * height, local.z};
}

Matrix4 Camera::ViewProjection() const {
    const Transform& t = transform();
    const Quat inverse = t.rotation().Inverse();
    const Matrix4 view = Matrix4::RotationTranslation(inverse, inverse * -t.position());
    const float n = nearClipPlane, f = farClipPlane;
    const float range = f - n != 0 ? f - n : 1.0f;
    Matrix4 projection;
    if (orthographic) {
        const float halfH = orthographicSize != 0 ? orthographicSize : 1.0f;
        projection.at(0, 0) = 1.0f / (halfH * Aspect());
        projection.at(1, 1) = 1.0f / halfH;
        projection.at(2, 2) = 2.0f / range;
        projection.at(2, 3) = -(f + n) / range;
    } else {
        // The camera looks along its +z, so clip w is the depth itself.
        const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
        projection.at(0, 0) = 1.0f / (tanHalf * Aspect());
        projection.at(1, 1) = 1.0f / tanHalf;
        projection.at(2, 2) = (f + n) / range;
        // With the row's other term and w = z, depth n gives -n / n = -1 and depth f gives f / f =
        // 1.
        projection.at(2, 3) = -2.0f * f * n / range;
        projection.at(3, 2) = 1.0f;
        projection.at(3, 3) = 0.0f;
    }
    return projection * view;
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
    // dirLocal has z = 1 until it is normalised, so multiplying by the near distance lands exactly
    // on the near plane.
    Vec3 origin = t.position() + rot * (dirLocal * nearClipPlane);
    return {origin, (rot * dirLocal).Normalized()};
}

}  // namespace engine
