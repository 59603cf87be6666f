#include "engine/render/world_painter.hpp"

#include <algorithm>
#include <array>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace engine {
namespace {

constexpr std::size_t kMaxPoints = std::size(WorldDrawItem{}.points);

float Cross2(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull (monotone chain) of at most kMaxPoints points, written to `hull`; returns its size.
std::size_t ConvexHull(std::span<Vec2> points, std::array<Vec2, kMaxPoints * 2>& hull) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (points.size() < 3) {
        std::copy(points.begin(), points.end(), hull.begin());
        return points.size();
    }
    std::size_t k = 0;
    for (Vec2 p : points) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    return k - 1;  // the last point repeats the first
}

}  // namespace

WorldPainter::WorldPainter(const Camera& camera, std::vector<WorldDrawItem>& out)
    : camera_(camera), projection_(camera.ProjectionNow()), out_(out) {
    const Transform& t = camera.transform();
    Quat rotation = t.rotation();
    cameraPosition_ = t.position();
    cameraForward_ = rotation * Vec3::Forward();
    cameraUp_ = rotation * Vec3::Up();
    const Screen& screen = camera.world().screen();
    width_ = static_cast<float>(screen.width());
    height_ = static_cast<float>(screen.height());
}

float WorldPainter::ShadeFor(Vec3 normal) {
    static const Vec3 towardsLight = -kLightDirection.Normalized();
    float lit = Dot(normal.Normalized(), towardsLight);
    return kAmbient + (1.0f - kAmbient) * std::max(0.0f, lit);
}

WorldPainter::Projected WorldPainter::Project(Vec3 world) const {
    Vec3 s = projection_.ToScreen(world);
    return {{s.x, height_ - s.y}, s.z};
}

bool WorldPainter::InDepthRange(float depth) const {
    return depth >= camera_.nearClipPlane && depth <= camera_.farClipPlane;
}

bool WorldPainter::OffScreen(std::span<const Vec2> points) const {
    auto all = [&](auto outside) { return std::all_of(points.begin(), points.end(), outside); };
    return all([](Vec2 p) { return p.x < 0; }) || all([&](Vec2 p) { return p.x > width_; }) ||
           all([](Vec2 p) { return p.y < 0; }) || all([&](Vec2 p) { return p.y > height_; });
}

bool WorldPainter::FacesCamera(Vec3 normal, Vec3 surfacePoint) const {
    Vec3 view = camera_.orthographic ? cameraForward_ : surfacePoint - cameraPosition_;
    return Dot(normal, view) < 0;
}

Vec3 WorldPainter::TowardsCamera(Vec3 normal, Vec3 surfacePoint) const {
    return FacesCamera(normal, surfacePoint) ? normal : -normal;
}

void WorldPainter::AddPolygon(WorldShape shape, std::span<const Vec2> points, float depth,
                              Color color, float shade) {
    WorldDrawItem& item = out_.emplace_back();
    item.shape = shape;
    item.color = color;
    item.depth = depth;
    item.shade = shade;
    item.pointCount = static_cast<std::uint8_t>(points.size());
    std::copy(points.begin(), points.end(), item.points);
}

void WorldPainter::Box(Vec3 center, Quat rotation, Vec3 size, Color color) {
    Vec3 axes[3] = {rotation * Vec3::Right(), rotation * Vec3::Up(), rotation * Vec3::Forward()};
    Vec3 half[3] = {axes[0] * (size.x * 0.5f), axes[1] * (size.y * 0.5f),
                    axes[2] * (size.z * 0.5f)};
    // Corner i has bit a set when it lies on the positive side of axis a.
    Projected corners[8];
    for (int i = 0; i < 8; ++i) {
        Vec3 p = center;
        for (int a = 0; a < 3; ++a)
            p += (i >> a & 1) ? half[a] : -half[a];
        corners[i] = Project(p);
        if (corners[i].depth < camera_.nearClipPlane)
            return;
    }
    float depth = Project(center).depth;
    if (!InDepthRange(depth))
        return;
    Vec2 outline[8];
    for (int i = 0; i < 8; ++i)
        outline[i] = corners[i].point;
    if (OffScreen(outline))
        return;

    for (int a = 0; a < 3; ++a) {
        int u = (a + 1) % 3, v = (a + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            Vec3 normal = side ? axes[a] : -axes[a];
            if (!FacesCamera(normal, center + (side ? half[a] : -half[a])))
                continue;
            // The face's corners in order around it: bits of u and v walk 00, 10, 11, 01.
            static constexpr int kWalk[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            Vec2 face[4];
            for (int c = 0; c < 4; ++c)
                face[c] = corners[side << a | kWalk[c][0] << u | kWalk[c][1] << v].point;
            AddPolygon(WorldShape::Box, face, depth, color, ShadeFor(normal));
        }
    }
}

void WorldPainter::Sphere(Vec3 center, float radius, Color color) {
    Projected c = Project(center);
    if (!InDepthRange(c.depth) || c.depth - radius < camera_.nearClipPlane)
        return;
    float r = std::fabs(Project(center + cameraUp_ * radius).point.y - c.point.y);
    Vec2 bounds[2] = {c.point - Vec2{r, r}, c.point + Vec2{r, r}};
    if (OffScreen(bounds))
        return;
    WorldDrawItem& item = out_.emplace_back();
    item.shape = WorldShape::Sphere;
    item.color = color;
    item.depth = c.depth;
    item.center = c.point;
    item.radius = r;
    item.shade = ShadeFor(-cameraForward_);
}

void WorldPainter::Quad(Vec3 center, Quat rotation, Vec2 size, Color color) {
    Vec3 right = rotation * Vec3::Right() * (size.x * 0.5f);
    Vec3 up = rotation * Vec3::Up() * (size.y * 0.5f);
    Vec3 corners[4] = {center - right - up, center + right - up, center + right + up,
                       center - right + up};
    Vec2 outline[4];
    for (int i = 0; i < 4; ++i) {
        Projected p = Project(corners[i]);
        if (p.depth < camera_.nearClipPlane)
            return;
        outline[i] = p.point;
    }
    float depth = Project(center).depth;
    if (!InDepthRange(depth) || OffScreen(outline))
        return;
    Vec3 normal = TowardsCamera(rotation * -Vec3::Forward(), center);
    AddPolygon(WorldShape::Quad, outline, depth, color, ShadeFor(normal));
}

void WorldPainter::Hull(std::span<const Vec3> localPoints, Vec3 origin, Quat rotation, Vec3 scale,
                        Color color) {
    if (localPoints.empty())
        return;
    std::array<Vec3, kMaxPoints> points;
    std::size_t n = std::min(localPoints.size(), kMaxPoints);
    for (std::size_t i = 0; i < n; ++i)
        points[i] = origin + rotation * Scale(localPoints[i], scale);
    Vec2 projected[kMaxPoints];
    Vec3 centroid;
    // Newell's method: a stable normal for any planar-ish outline.
    Vec3 normal;
    for (std::size_t i = 0; i < n; ++i) {
        Projected p = Project(points[i]);
        if (p.depth < camera_.nearClipPlane)
            return;
        projected[i] = p.point;
        centroid += points[i];
        Vec3 a = points[i], b = points[(i + 1) % n];
        normal +=
            Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    centroid = centroid / static_cast<float>(n);
    float depth = Project(centroid).depth;
    std::span<Vec2> outline(projected, n);
    if (!InDepthRange(depth) || OffScreen(outline))
        return;
    std::array<Vec2, kMaxPoints * 2> hull;
    std::size_t count = ConvexHull(outline, hull);
    if (count < 3)
        return;  // seen edge-on
    Vec3 facing = normal.SqrLength() > 1e-12f ? TowardsCamera(normal, centroid) : -cameraForward_;
    AddPolygon(WorldShape::Mesh, std::span<const Vec2>(hull.data(), count), depth, color,
               ShadeFor(facing));
}

}  // namespace engine
