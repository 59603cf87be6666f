#include "engine/render/frame_batch.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/lighting.hpp"

namespace engine {
namespace {

using namespace instance_flags;

bool Transparent(const MeshInstance& i) {
    return (i.flags & kTransparent) != 0;
}

bool CastsShadow(const MeshInstance& i) {
    return (i.flags & kCastsShadow) != 0;
}

bool Mirrored(const MeshInstance& i) {
    return i.scale.x * i.scale.y * i.scale.z < 0;
}

// Extends the last run when it is of the same mesh and facing and ends where this instance goes.
void AddToRuns(std::vector<InstanceRun>& runs, MeshId mesh, bool mirrored, std::uint32_t index) {
    if (!runs.empty() && runs.back().mesh == mesh && runs.back().mirrored == mirrored &&
        runs.back().first + runs.back().count == index)
        ++runs.back().count;
    else
        runs.push_back({mesh, index, 1, mirrored});
}

}  // namespace

void FrameBatch::Build(const RenderList& list) {
    BuildWorld(list);
    BuildUi(list);
}

void FrameBatch::Append(const RenderList& list, const MeshInstance& in) {
    GpuInstance& out = instances_.emplace_back();
    out.position[0] = in.position.x, out.position[1] = in.position.y,
    out.position[2] = in.position.z;
    out.unlit = (in.flags & kUnlit) ? 1.0f : 0.0f;
    out.scale[0] = in.scale.x, out.scale[1] = in.scale.y, out.scale[2] = in.scale.z;
    out.twoSided = list.meshes && list.meshes->Get(in.mesh).twoSided ? 1.0f : 0.0f;
    const Quat q = in.rotation.Normalized();
    out.rotation[0] = q.x, out.rotation[1] = q.y, out.rotation[2] = q.z, out.rotation[3] = q.w;
    out.color[0] = in.color.r, out.color[1] = in.color.g, out.color[2] = in.color.b;
    out.color[3] = std::clamp(in.color.a, 0.0f, 1.0f);
}

void FrameBatch::BuildWorld(const RenderList& list) {
    instances_.clear();
    opaque_.clear();
    shadow_.clear();
    transparent_.clear();
    const std::vector<MeshInstance>& all = list.instances;
    const std::size_t meshCount = list.meshes ? list.meshes->size() : 0;
    order_.clear();
    shadowMesh_.clear();
    for (std::uint32_t i = 0; i < all.size(); ++i) {
        // A shadow's outline may stray as much further as it is fainter than a solid's.
        shadowMesh_.push_back(
            all[i].mesh < meshCount
                ? list.meshes->ForPixels(all[i].mesh, all[i].pixelsPerUnit * kShadowOpacity)
                : all[i].mesh);
        if (all[i].mesh < meshCount)
            order_.push_back(i);
    }
    // Opaque runs are at most one per mesh and facing, the others one per item: with room for
    // that many, the run lists grow only with the meshes or the items' own list.
    opaque_.reserve(2 * meshCount);
    shadow_.reserve(order_.capacity());
    transparent_.reserve(order_.capacity());
    // Opaque first, grouped by mesh with the shadow casters at the front of each group, by the
    // mesh of their shadow; then transparent far to near. Ties keep drawing order
    // (std::stable_sort would allocate).
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const MeshInstance &x = all[a], &y = all[b];
        if (Transparent(x) != Transparent(y))
            return !Transparent(x);
        if (Transparent(x)) {
            if (x.depth != y.depth)
                return x.depth > y.depth;
        } else {
            if (x.mesh != y.mesh)
                return x.mesh < y.mesh;
            if (CastsShadow(x) != CastsShadow(y))
                return CastsShadow(x);
            if (CastsShadow(x) && shadowMesh_[a] != shadowMesh_[b])
                return shadowMesh_[a] < shadowMesh_[b];
            if (Mirrored(x) != Mirrored(y))
                return !Mirrored(x);
        }
        return a < b;
    });
    std::size_t k = 0;
    for (; k < order_.size() && !Transparent(all[order_[k]]); ++k) {
        const MeshInstance& in = all[order_[k]];
        const auto at = static_cast<std::uint32_t>(instances_.size());
        Append(list, in);
        AddToRuns(opaque_, in.mesh, Mirrored(in), at);
        if (CastsShadow(in))
            AddToRuns(shadow_, shadowMesh_[order_[k]], Mirrored(in), at);
    }
    GroupTransparent(list, k);
}

void FrameBatch::ScreenBox::Grow(const ScreenBox& o) {
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

FrameBatch::ScreenBox FrameBatch::BoxOnScreen(const RenderList& list, const MeshInstance& in) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    constexpr ScreenBox kWholeScreen{-kFar, -kFar, kFar, kFar};
    // The mesh's bounding box, placed as the instance is, holds the instance. Over that box each
    // clip coordinate ranges over its value at the centre plus or minus the sizes of its changes
    // along the three half edges; x / w and y / w then range within the quotients of those
    // ranges' ends (while w stays in front of the eye).
    const MeshLibrary::Bounds& bounds = list.meshes->BoundsOf(in.mesh);
    const Matrix4& m = list.view.viewProjection;
    const Quat q = in.rotation.Normalized();
    const Vec3 half = Scale((bounds.max - bounds.min) * 0.5f, in.scale);
    const Vec3 centre = in.position + q * Scale((bounds.max + bounds.min) * 0.5f, in.scale);
    // The rotation's columns, each scaled by the half edge along it.
    const Quat::Axes axes = q.RotatedAxes();
    const Vec3 edges[3] = {axes.x * half.x, axes.y * half.y, axes.z * half.z};
    float low[4], high[4];  // x, y, (unused) z, w
    for (int row = 0; row < 4; row += row == 1 ? 2 : 1) {
        const float c = m.at(row, 0) * centre.x + m.at(row, 1) * centre.y +
                        m.at(row, 2) * centre.z + m.at(row, 3);
        float reach = 0;
        for (const Vec3& e : edges)
            reach += std::fabs(m.at(row, 0) * e.x + m.at(row, 1) * e.y + m.at(row, 2) * e.z);
        low[row] = c - reach, high[row] = c + reach;
    }
    if (!(low[3] > 1e-6f))
        return kWholeScreen;
    return {std::min(low[0] / low[3], low[0] / high[3]),
            std::min(low[1] / low[3], low[1] / high[3]),
            std::max(high[0] / low[3], high[0] / high[3]),
            std::max(high[1] / low[3], high[1] / high[3])};
}

// Transparent items blend in the order drawn only where they cover the same pixels (they write
// no depth). So, taken far to near, an item may move back to the end of the latest run of its
// mesh when no run drawn after that one covers any of its pixels: wherever two items overlap on
// screen they stay far to near, and the rest share draw calls.
void FrameBatch::GroupTransparent(const RenderList& list, std::size_t first) {
    constexpr std::uint32_t kEnd = std::numeric_limits<std::uint32_t>::max();
    pending_.clear();
    pending_.reserve(order_.capacity());
    next_.reserve(order_.capacity());
    next_.assign(order_.size() - first, kEnd);
    for (std::size_t k = first; k < order_.size(); ++k) {
        const MeshInstance& in = list.instances[order_[k]];
        const ScreenBox box = BoxOnScreen(list, in);
        const bool mirrored = Mirrored(in);
        const auto item = static_cast<std::uint32_t>(k - first);
        PendingRun* join = nullptr;
        for (auto run = pending_.rbegin(); run != pending_.rend(); ++run) {
            if (run->mesh == in.mesh && run->mirrored == mirrored) {
                join = &*run;
                break;
            }
            if (run->box.Overlaps(box))
                break;
        }
        if (join) {
            next_[join->tail] = item;
            join->tail = item;
            join->box.Grow(box);
        } else {
            pending_.push_back({in.mesh, mirrored, item, item, box});
        }
    }
    for (const PendingRun& run : pending_)
        for (std::uint32_t item = run.head; item != kEnd; item = next_[item]) {
            const MeshInstance& in = list.instances[order_[first + item]];
            const auto at = static_cast<std::uint32_t>(instances_.size());
            Append(list, in);
            AddToRuns(transparent_, in.mesh, Mirrored(in), at);
        }
}

void FrameBatch::AddQuad(float x0, float y0, float x1, float y1, const UiVertex& prototype,
                         float u0, float v0, float u1, float v1) {
    const auto base = static_cast<std::uint32_t>(uiVertices_.size());
    const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1);
    const float corners[4][4] = {
        {x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
    for (const auto& c : corners) {
        UiVertex v = prototype;
        v.x = c[0], v.y = c[1], v.u = c[2], v.v = c[3];
        // Panels keep their own centre (a cut fill is only part of the panel).
        if (prototype.glyph == 0) {
            v.localX = prototype.localX + (c[0] - cx);
            v.localY = prototype.localY + (c[1] - cy);
        }
        uiVertices_.push_back(v);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        uiIndices_.push_back(base + i);
}

void FrameBatch::AddPanel(const UiDrawItem& item) {
    const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || item.size.x <= 0 || item.size.y <= 0)
        return;
    UiVertex p{};
    p.halfWidth = 0.5f * item.size.x;
    p.halfHeight = 0.5f * item.size.y;
    p.radius = std::clamp(item.cornerRadius, 0.0f, std::min(p.halfWidth, p.halfHeight));
    p.color[0] = item.color.r, p.color[1] = item.color.g, p.color[2] = item.color.b;
    p.color[3] = std::clamp(item.color.a, 0.0f, 1.0f);
    // One pixel beyond the edge for its soft fringe; a cut fill ends sharp at the cut.
    constexpr float kFringe = 1.0f;
    const float x0 = item.position.x - kFringe, y0 = item.position.y - kFringe;
    const float x1 =
        fill < 1 ? item.position.x + item.size.x * fill : item.position.x + item.size.x + kFringe;
    const float y1 = item.position.y + item.size.y + kFringe;
    const float centreX = item.position.x + p.halfWidth, centreY = item.position.y + p.halfHeight;
    p.localX = 0.5f * (x0 + x1) - centreX;
    p.localY = 0.5f * (y0 + y1) - centreY;
    AddQuad(x0, y0, x1, y1, p);
}

void FrameBatch::BuildUi(const RenderList& list) {
    uiVertices_.clear();
    uiIndices_.clear();
    const std::size_t count = std::min(list.uiCount, list.ui.size());
    for (std::size_t i = 0; i < count; ++i) {
        const UiDrawItem& item = list.ui[i];
        if (item.color.a <= 0)
            continue;
        if (item.shape != UiShape::Text) {
            // There are no image assets: an image (or plain panel) is its colour in its shape.
            AddPanel(item);
            continue;
        }
        if (!text_)
            continue;
        glyphs_.clear();
        text_->Layout(item, glyphs_);
        UiVertex p{};
        p.glyph = 1;
        p.color[0] = item.color.r, p.color[1] = item.color.g, p.color[2] = item.color.b;
        p.color[3] = std::clamp(item.color.a, 0.0f, 1.0f);
        for (const GlyphQuad& g : glyphs_)
            AddQuad(g.x0, g.y0, g.x1, g.y1, p, g.u0, g.v0, g.u1, g.v1);
    }
}

}  // namespace engine
