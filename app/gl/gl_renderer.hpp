#pragma once
// The one renderer of both front ends: draws a frame's render list with OpenGL ES 3.0 (the
// window's context) or WebGL 2 (the page's), from the same code and the same shaders. Meshes
// and the glyph atlas live on the GPU once uploaded; a frame uploads its instance data and
// interface vertices and issues a handful of draws: opaque meshes with depth, their shadows on
// the ground, transparent meshes far to near, then the interface on top.
#include <cstdint>
#include <string>
#include <vector>

#include "app/gl/gl_api.hpp"
#include "app/sdl/viewport.hpp"
#include "engine/render/frame_batch.hpp"
#include "engine/render/render_list.hpp"
#include "engine/text/glyph_atlas.hpp"

namespace bb::gl {

// A dark neutral that frames the game without competing with it.
inline constexpr float kLetterbox[3] = {16 / 255.0f, 17 / 255.0f, 20 / 255.0f};

struct FrameStats {
    std::size_t drawCalls = 0;
    std::size_t instances = 0;
    std::size_t triangles = 0;  // handed to the driver, before it culls the far faces
    std::size_t uiVertices = 0;
};

class GlRenderer {
  public:
    // The atlas's font must outlive the renderer.
    explicit GlRenderer(engine::GlyphAtlas& atlas);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Makes the GPU resources in the current context. False (with `error`) when the context
    // cannot run the shaders.
    bool Start(std::string& error);
    // The context is gone (a lost WebGL context): forget every GPU object without touching GL.
    // Start again in the restored context.
    void Forget();
    bool started() const { return started_; }

    // Draws into the bound framebuffer of size fbWidth x fbHeight: bars, then the game in its
    // viewport.
    void Draw(const engine::RenderList& list, const sdl::Viewport& viewport, int fbWidth,
              int fbHeight);
    // How often GL is asked for errors: after every pass of every frame (1, the default), or
    // once every `frames` frames at the frame's end, when asking is dear. Asking waits until the
    // GPU has caught up with every call so far: on a page, a round trip to the browser's GPU
    // process that keeps the CPU and the GPU from working side by side. An error found at a
    // frame's end has the next frame check each pass, to name the one it comes from; the first
    // frame in a context always checks them.
    void SetErrorCheckFrames(int frames) { errorCheckFrames_ = frames > 1 ? frames : 1; }
    const FrameStats& stats() const { return stats_; }
    const engine::FrameBatch& batch() const { return batch_; }

  private:
    struct GpuMesh {
        GLuint vao = 0;  // mesh buffers and the instance buffer's attributes
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        bool closed = false;  // a solid: its far faces can be left out
    };
    void UploadNewMeshes(const engine::MeshLibrary& meshes);
    void UploadAtlas();
    void DrawWorld(const engine::RenderList& list);
    // Solids draw their near faces only.
    void DrawRuns(const std::vector<engine::InstanceRun>& runs);
    void DrawUi(const engine::RenderList& list, const sdl::Viewport& viewport);
    // Reports the first GL error of a pass once, naming the pass, on the frames whose passes
    // are checked.
    void Check(const char* pass);
    void CheckFrame();

    engine::GlyphAtlas& atlas_;
    engine::TextLayout layout_;
    engine::FrameBatch batch_;
    FrameStats stats_;
    bool started_ = false;
    bool errorReported_ = false;
    bool checkPasses_ = true;            // this frame asks after every pass
    GLenum unnamedError_ = GL_NO_ERROR;  // found at a frame's end, its pass not yet named
    int errorCheckFrames_ = 1;
    int framesToCheck_ = 0;
    GLuint worldProgram_ = 0, uiProgram_ = 0;
    GLint uViewProjection_ = -1, uToLight_ = -1, uSky_ = -1, uGround_ = -1, uCamera_ = -1,
          uOrthographic_ = -1, uForward_ = -1, uShadow_ = -1, uShadowOpacity_ = -1,
          uGroundHeight_ = -1, uLightDirection_ = -1, uUiScale_ = -1, uAtlas_ = -1;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<GpuMesh> meshes_;
    GLuint uiVao_ = 0, uiVertices_ = 0, uiIndices_ = 0;
    std::size_t uiVertexCapacity_ = 0, uiIndexCapacity_ = 0;
    GLuint atlasTexture_ = 0;
    std::uint32_t atlasGeneration_ = 0;
    bool atlasFresh_ = true;  // the texture holds nothing yet: upload all of it
};

}  // namespace bb::gl
