#include "game/flow/camera_fit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

namespace game {
namespace {

using engine::Vec3;

// The camera's offset (up, forward) that puts `far` at ndc height `top` and `near` at `bottom`.
struct Offset {
    float up = 0, forward = 0;
};

Offset Solve(Vec3 far, Vec3 near, float top, float bottom, float tanHalf) {
    // For a point P at (y, z) in the rest camera's frame, moved by (a, b) it shows at
    // ndc (y − a) / ((z − b) · tanHalf); setting that to n gives −a + n·t·b = n·t·z − y.
    const float t = tanHalf;
    const float b = (top * t * far.z - bottom * t * near.z - far.y + near.y) / ((top - bottom) * t);
    const float a = top * t * (b - far.z) + far.y;
    return {a, b};
}

}  // namespace

Vec3 FitCameraPosition(const ViewFrame& frame, const engine::Screen& screen, engine::Quat rotation,
                       float fieldOfView, Vec3 rest) {
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    const engine::SafeInsets& in = screen.safeInsets();
    const float perUnit = engine::Canvas::ScaleFactor(screen);
    const float tanHalf = std::tan(fieldOfView * 0.5f * engine::kDeg2Rad);
    // The room, in pixels from the bottom edge, then in ndc (−1 to 1).
    const float roomTop = height - in.top - (frame.topBand + frame.margin) * perUnit;
    const float roomBottom = in.bottom + frame.margin * perUnit;
    const float maxAcross = 1 - 2 * (std::max(in.left, in.right) + frame.margin * perUnit) / width;
    if (!(roomTop > roomBottom) || !(maxAcross > 0) || !(tanHalf > 0))
        return rest;
    const float top = roomTop / height * 2 - 1, bottom = roomBottom / height * 2 - 1;

    // Everything in the rest camera's frame: x right, y up, z along the view.
    const engine::Quat inverse = rotation.Inverse();
    auto local = [&](Vec3 p) { return inverse * (p - rest); };
    const Vec3 far = local(frame.far), near = local(frame.near);
    const float aspect = width / height;

    float centre = (top + bottom) / 2, half = (top - bottom) / 2;
    Offset o;
    // Backing off shrinks the picture; a few rounds settle it within a pixel.
    for (int round = 0; round < 24; ++round) {
        o = Solve(far, near, centre + half, centre - half, tanHalf);
        float across = 0;
        for (Vec3 side : frame.sides) {
            const Vec3 p = local(side);
            const float depth = p.z - o.forward;
            if (depth <= 0)
                return rest;
            across = std::max(across, std::fabs(p.x) / (depth * tanHalf * aspect));
        }
        if (across <= maxAcross * 1.0005f)
            break;
        half *= maxAcross / across;
    }
    if (!(near.z - o.forward > 0.5f) || !std::isfinite(o.up) || !std::isfinite(o.forward))
        return rest;
    return rest + rotation * Vec3{0, o.up, o.forward};
}

void CameraFit::OnEnable() {
    _width = 0;
    Fit();
}

void CameraFit::Update() {
    Fit();
}

void CameraFit::Fit() {
    const engine::Screen& screen = world().screen();
    if (screen.width() == _width && screen.height() == _height && screen.safeInsets() == _insets)
        return;
    engine::Camera* camera = _links.camera.Get();
    if (!camera)
        return;
    _width = screen.width();
    _height = screen.height();
    _insets = screen.safeInsets();
    engine::Transform& t = camera->transform();
    t.SetPosition(
        FitCameraPosition(_links.frame, screen, t.rotation(), camera->fieldOfView, _links.rest));
}

}  // namespace game
