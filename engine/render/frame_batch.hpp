#pragma once
// One frame's render list turned into what the GPU draws, in plain C++ so tests can read it
// without a GL context: instance data grouped into runs of one mesh (opaque ones by mesh, the
// shadow casters first in each, their shadows in coarser meshes where that does not show;
// transparent ones far to near, where a nearer item joins an earlier run of its mesh when nothing
// drawn in between covers any of its pixels), and the interface as one vertex list in draw order
// (rounded panels and glyphs alike). A run is one draw call. Buffers keep their capacity, so a
// steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/render/render_list.hpp"
#include "engine/text/text_layout.hpp"

namespace engine {

// Laid out as the instance attributes of the world shaders.
struct GpuInstance {
    float position[3];
    float unlit;  // 1: the colour as given, no light
    float scale[3];
    float twoSided;  // 1: lit from whichever side faces the camera
    float rotation[4];
    float color[4];
};

struct InstanceRun {
    MeshId mesh = 0;
    std::uint32_t first = 0;  // into instances()
    std::uint32_t count = 0;
    // Scaled inside out (an odd number of negative scale factors): its triangles turn the other
    // way on screen, so the renderer culls the other side.
    bool mirrored = false;
};

// Laid out as the attributes of the interface shader.
struct UiVertex {
    float x, y;            // draw space
    float u, v;            // glyphs: atlas coordinates
    float localX, localY;  // panels: from the panel's centre, in pixels
    float halfWidth, halfHeight, radius;
    float glyph;  // 1: coverage from the atlas; 0: a rounded panel
    float color[4];
};

class FrameBatch {
  public:
    // Without text layout, labels are left out.
    explicit FrameBatch(TextLayout* text = nullptr) : text_(text) {}

    void Build(const RenderList& list);

    const std::vector<GpuInstance>& instances() const { return instances_; }
    const std::vector<InstanceRun>& opaqueRuns() const { return opaque_; }
    // Parts of the opaque runs: the instances that cast shadows on the ground.
    const std::vector<InstanceRun>& shadowRuns() const { return shadow_; }
    const std::vector<InstanceRun>& transparentRuns() const { return transparent_; }
    const std::vector<UiVertex>& uiVertices() const { return uiVertices_; }
    const std::vector<std::uint32_t>& uiIndices() const { return uiIndices_; }
    // The draw calls this frame costs: one per run and one for the whole interface.
    std::size_t drawCalls() const {
        return opaque_.size() + shadow_.size() + transparent_.size() + (uiIndices_.empty() ? 0 : 1);
    }

  private:
    // Where an instance may cover the screen, in normalised device coordinates.
    struct ScreenBox {
        float x0, y0, x1, y1;
        bool Overlaps(const ScreenBox& o) const {
            return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
        }
        void Grow(const ScreenBox& o);
    };
    // Transparent instances of one mesh drawn together: a list through next_, from head to tail.
    struct PendingRun {
        MeshId mesh;
        bool mirrored;
        std::uint32_t head, tail;
        ScreenBox box;  // round all of them
    };
    static ScreenBox BoxOnScreen(const RenderList& list, const MeshInstance& instance);
    void BuildWorld(const RenderList& list);
    void GroupTransparent(const RenderList& list, std::size_t firstTransparent);
    void BuildUi(const RenderList& list);
    void AddPanel(const UiDrawItem& item);
    void AddQuad(float x0, float y0, float x1, float y1, const UiVertex& prototype, float u0 = 0,
                 float v0 = 0, float u1 = 0, float v1 = 0);
    void Append(const RenderList& list, const MeshInstance& instance);

    TextLayout* text_;
    std::vector<std::uint32_t> order_;
    std::vector<MeshId> shadowMesh_;   // of each of the list's instances
    std::vector<std::uint32_t> next_;  // of each transparent item of order_ in its pending run
    std::vector<PendingRun> pending_;
    std::vector<GpuInstance> instances_;
    std::vector<InstanceRun> opaque_, shadow_, transparent_;
    std::vector<GlyphQuad> glyphs_;
    std::vector<UiVertex> uiVertices_;
    std::vector<std::uint32_t> uiIndices_;
};

}  // namespace engine
