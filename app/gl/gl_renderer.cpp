/*
 * Turns a frame's render list into GL calls. Start links the two programs and makes the buffers
 * and texture that frames share; Draw then builds the batch, clears, draws the world and lays the
 * interface over it. World passes read one instance buffer through a vertex array per mesh, while
 * the interface has its own vertex array, buffers and atlas texture. Draw does nothing until Start
 * has succeeded, and after Forget it needs Start again. Check and CheckFrame share a few flags
 * that decide when GL is asked for errors.
 */
#include "app/gl/gl_renderer.hpp"

#include <cstddef>
#include <cstdio>

#include "app/gl/gl_shaders.hpp"
#include "engine/core/log.hpp"
#include "engine/render/lighting.hpp"

namespace bb::gl {
namespace {

// Returns a shader the caller must delete, or 0 with `error` set and nothing left behind.
GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed first, so the message still ends properly if the driver writes no log; a longer
        // log is cut to fit.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 with `error` set on failure, and each failing path deletes the objects made before it.
GLuint Link(const char* vertex, const char* fragment, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs)
        return 0;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The program keeps attached shaders alive: deleting them here only marks them, and GL frees
    // them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// While a buffer is bound, GL reads the pointer argument of attribute calls as a byte offset into
// that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Grows a buffer to hold `bytes` (with room to spare) and fills it; the old contents are
// dropped first so the driver need not wait for the previous frame's draws.
void Fill(GLenum target, GLuint buffer, std::size_t& capacity, const void* data,
          std::size_t bytes) {
    // Binding an element array buffer is recorded in the bound vertex array, so the caller must
    // have bound the right one before filling indices.
    glBindBuffer(target, buffer);
    // Needing 1200 bytes with a capacity of 1000 gives 1800; a later 1500 then fits without
    // growing. The capacity does not shrink here.
    if (bytes > capacity)
        capacity = bytes + bytes / 2;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    if (bytes > 0)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void SetColor(GLint location, engine::Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

// Prints at least four hex digits, as the GL headers write the codes: GL_INVALID_OPERATION reads
// 0x0502.
void ReportError(GLenum status, const char* what) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04x", status);
    engine::Log::Error(std::string("GL error ") + hex + " while drawing " + what);
}

}  // namespace

// The batch is given the address of `layout_`, which therefore has to be declared before `batch_`.
// GL objects wait for Start.
GlRenderer::GlRenderer(engine::GlyphAtlas& atlas)
    : atlas_(atlas), layout_(atlas.font(), atlas), batch_(&layout_) {}

// After Forget there is nothing to delete, so GL is left alone. Otherwise the context Start ran in
// must still be current, as object names mean nothing in another one.
GlRenderer::~GlRenderer() {
    if (!started_)
        return;
    for (GpuMesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteBuffers(1, &uiVertices_);
    glDeleteBuffers(1, &uiIndices_);
    glDeleteTextures(1, &atlasTexture_);
    glDeleteProgram(worldProgram_);
    glDeleteProgram(uiProgram_);
}

// Zero capacities make the next Fill size its buffer afresh, and the emptied mesh list makes
// UploadNewMeshes begin again at id 0.
void GlRenderer::Forget() {
    started_ = false;
    meshes_.clear();
    worldProgram_ = uiProgram_ = 0;
    instanceBuffer_ = uiVao_ = uiVertices_ = uiIndices_ = atlasTexture_ = 0;
    instanceCapacity_ = uiVertexCapacity_ = uiIndexCapacity_ = 0;
}

// `started_` is set last, so a failure at any step leaves Draw doing nothing.
bool GlRenderer::Start(std::string& error) {
    Forget();
    worldProgram_ = Link(shaders::kWorldVertex, shaders::kWorldFragment, error);
    if (!worldProgram_)
        return false;
    uiProgram_ = Link(shaders::kUiVertex, shaders::kUiFragment, error);
    if (!uiProgram_)
        return false;
    const auto world = [&](const char* name) { return glGetUniformLocation(worldProgram_, name); };
    // A name the linked program does not use gives -1, and GL silently ignores values set at -1: a
    // misspelt uniform shows up as wrong drawing, not as an error.
    uViewProjection_ = world("u_viewProjection");
    uShadow_ = world("u_shadow");
    uShadowOpacity_ = world("u_shadowOpacity");
    uGroundHeight_ = world("u_groundHeight");
    uLightDirection_ = world("u_lightDirection");
    uToLight_ = world("u_toLight");
    uSky_ = world("u_sky");
    uGround_ = world("u_ground");
    uCamera_ = world("u_camera");
    uForward_ = world("u_forward");
    uOrthographic_ = world("u_orthographic");
    uUiScale_ = glGetUniformLocation(uiProgram_, "u_scale");
    uAtlas_ = glGetUniformLocation(uiProgram_, "u_atlas");

    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVertices_);
    glGenBuffers(1, &uiIndices_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
    // The vertex array records this binding directly, but the vertex buffer only through each
    // attribute call, so both are bound before the attributes are described.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);
    constexpr GLsizei kStride = sizeof(engine::UiVertex);
    const auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, kStride, Offset(offset));
    };
    attribute(0, 2, offsetof(engine::UiVertex, x));
    attribute(1, 2, offsetof(engine::UiVertex, u));
    attribute(2, 2, offsetof(engine::UiVertex, localX));
    // Reads four floats in a row from halfWidth on, so those fields must stay adjacent and in
    // order. The shader takes them as half extents (xy), corner radius (z) and a glyph switch (w):
    // above 0.5 it samples the atlas.
    attribute(3, 4, offsetof(engine::UiVertex, halfWidth));
    attribute(4, 4, offsetof(engine::UiVertex, color));
    glBindVertexArray(0);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete and glyphs would not sample.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only allocates, one byte per texel; `atlasFresh_` makes the first UploadAtlas send every
    // row.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, engine::GlyphAtlas::kSize, engine::GlyphAtlas::kSize, 0,
                 GL_RED, GL_UNSIGNED_BYTE, nullptr);
    atlasFresh_ = true;
    errorReported_ = false;
    // The first frame in a context checks every pass: a fault from the start is named at once.
    checkPasses_ = true;
    unnamedError_ = GL_NO_ERROR;
    // An error left pending in the context by earlier calls surfaces here too and fails the start.
    const GLenum status = glGetError();
    if (status != GL_NO_ERROR) {
        error = "GL error " + std::to_string(status) + " while making the renderer's resources";
        return false;
    }
    started_ = true;
    return true;
}

// GL holds an error until asked, so asking after each pass pins it to that pass. Uploads count
// with the pass that follows them: a failed mesh upload is named as opaque meshes. After one
// report nothing more is asked until the next Start.
void GlRenderer::Check(const char* pass) {
    if (!checkPasses_ || errorReported_)
        return;
    const GLenum status = glGetError();
    if (status == GL_NO_ERROR)
        return;
    errorReported_ = true;
    ReportError(status, pass);
}

// With a period of 3, frame 1 checks every pass, frames 2 and 3 count down, and frame 4 asks once
// at its end. If that finds an error, frame 5 checks every pass; when a pass shows it, Check
// reports it and this returns at once.
void GlRenderer::CheckFrame() {
    if (errorReported_)
        return;
    if (checkPasses_) {
        // Stays true only for a period of 1; otherwise the countdown takes over from the next
        // frame.
        checkPasses_ = errorCheckFrames_ == 1;
        framesToCheck_ = errorCheckFrames_;
        // No pass of this frame showed the error again: it is reported as the frame's.
        if (unnamedError_ != GL_NO_ERROR) {
            errorReported_ = true;
            ReportError(unnamedError_, "a frame");
        }
        return;
    }
    if (--framesToCheck_ > 0)
        return;
    framesToCheck_ = errorCheckFrames_;
    // Asking clears the error in GL, so it is kept here in case the next frame's passes do not
    // show it again.
    unnamedError_ = glGetError();
    checkPasses_ = unnamedError_ != GL_NO_ERROR;
}

// A mesh's id is its index in `meshes_`, so the library may only grow at its end: with 3 uploaded
// and 5 in the library, ids 3 and 4 are sent. Later changes to an uploaded mesh do not reach the
// GPU.
void GlRenderer::UploadNewMeshes(const engine::MeshLibrary& library) {
    for (std::size_t id = meshes_.size(); id < library.size(); ++id) {
        const engine::MeshData& data = library.Get(static_cast<engine::MeshId>(id));
        GpuMesh& mesh = meshes_.emplace_back();
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(engine::MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex),
                              Offset(offsetof(engine::MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex),
                              Offset(offsetof(engine::MeshVertex, normal)));
        // Location 6, because the world shader keeps 2 to 5 for the instance data.
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex),
                              Offset(offsetof(engine::MeshVertex, color)));
        // Bound while the mesh's vertex array is, so DrawRuns gets the indices by binding the
        // vertex array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        // The 16-bit indices must agree with GL_UNSIGNED_SHORT in DrawRuns, and limit a mesh to
        // 65536 distinct vertices.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        mesh.closed = !data.twoSided;
        // A divisor of 1 steps these once per instance instead of per vertex. Their pointers are
        // left to DrawRuns, since they differ for each run.
        for (GLuint location = 2; location <= 5; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        glBindVertexArray(0);
    }
}

void GlRenderer::UploadAtlas() {
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows are packed one byte per texel; the default alignment of 4 would expect each row padded
    // to a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int top = atlas_.dirtyTop(), bottom = atlas_.dirtyBottom();
    // The dirty rows are not enough for a new texture or a changed generation, so all rows go up.
    if (atlasFresh_ || atlas_.generation() != atlasGeneration_) {
        top = 0;
        bottom = engine::GlyphAtlas::kSize;
    }
    // Whole rows are sent, so the source is just a row offset: dirty rows 10 to 42 send 32 rows
    // starting at 10 * kSize. An empty range sends nothing.
    if (bottom > top)
        glTexSubImage2D(
            GL_TEXTURE_2D, 0, 0, top, engine::GlyphAtlas::kSize, bottom - top, GL_RED,
            GL_UNSIGNED_BYTE,
            atlas_.pixels() + static_cast<std::size_t>(top) * engine::GlyphAtlas::kSize);
    atlas_.MarkUploaded();
    atlasFresh_ = false;
    atlasGeneration_ = atlas_.generation();
}

void GlRenderer::DrawRuns(const std::vector<engine::InstanceRun>& runs) {
    constexpr GLsizei kStride = sizeof(engine::GpuInstance);
    // The array buffer binding is not part of a vertex array: once serves every run.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Differs from 0, GL_BACK and GL_FRONT, so the first run drawn sets the state whatever it was
    // before.
    GLint culled = -1;  // set in each pass: the last pass's is not relied on
    for (const engine::InstanceRun& run : runs) {
        // A run whose mesh has not been uploaded is skipped rather than read past the end of the
        // list.
        if (run.mesh >= meshes_.size())
            continue;
        const GpuMesh& mesh = meshes_[run.mesh];
        // A solid's far faces are hidden behind its near ones (or, see-through, would darken
        // it), and its flattened shadow is covered as well by its near faces alone: culling them
        // halves the triangles the driver sets up, which is most of a frame's CPU time on a
        // software rasteriser. The primitives wind clockwise seen from outside.
        const GLint cull = !mesh.closed ? 0 : run.mirrored ? GL_BACK : GL_FRONT;
        // GL takes counter-clockwise as front by default, so the outside of a clockwise solid
        // counts as back and GL_FRONT drops the far faces. Mirroring reverses the winding, hence
        // GL_BACK there.
        if (cull != culled) {
            if (cull == 0) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(static_cast<GLenum>(cull));
            }
            culled = cull;
        }
        glBindVertexArray(mesh.vao);
        // ES 3.0 has no draw call that starts at a given instance, so the attributes are pointed
        // at the run's first one: with a 64-byte stride, instance 10 would begin at byte 640.
        const std::size_t base = static_cast<std::size_t>(run.first) * kStride;
        // Four floats, not three: the shader reads the one after the position as the unlit flag,
        // and the one after the scale as the two-sided flag.
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                              Offset(base + offsetof(engine::GpuInstance, position)));
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, kStride,
                              Offset(base + offsetof(engine::GpuInstance, scale)));
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, kStride,
                              Offset(base + offsetof(engine::GpuInstance, rotation)));
        glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, kStride,
                              Offset(base + offsetof(engine::GpuInstance, color)));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(run.count));
        // A mesh of 36 indices drawn 10 times adds 120 triangles.
        stats_.triangles += static_cast<std::size_t>(mesh.indexCount / 3) * run.count;
    }
}

void GlRenderer::DrawWorld(const engine::RenderList& list) {
    const auto& instances = batch_.instances();
    if (instances.empty() || !list.meshes)
        return;
    UploadNewMeshes(*list.meshes);
    // All three passes read this one upload, each run by its offset, so it has to come before the
    // first DrawRuns.
    Fill(GL_ARRAY_BUFFER, instanceBuffer_, instanceCapacity_, instances.data(),
         instances.size() * sizeof(engine::GpuInstance));

    const engine::WorldView& view = list.view;
    // The shader needs unit length: it feeds the diffuse dot product and the slope along which
    // shadows are thrown.
    const engine::Vec3 light = view.lightDirection.Normalized();
    glUseProgram(worldProgram_);
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, view.viewProjection.m.data());
    glUniform3f(uLightDirection_, light.x, light.y, light.z);
    glUniform3f(uToLight_, -light.x, -light.y, -light.z);
    SetColor(uSky_, view.skyAmbient);
    SetColor(uGround_, view.groundAmbient);
    glUniform3f(uCamera_, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    glUniform3f(uForward_, view.cameraForward.x, view.cameraForward.y, view.cameraForward.z);
    // Parallel view rays share one direction, so the shader then turns two-sided normals by the
    // forward vector instead of the line from the camera.
    glUniform1i(uOrthographic_, view.orthographic ? 1 : 0);
    // Shadows sit a hair above the ground so the road and the grass both take them.
    glUniform1f(uGroundHeight_, view.groundHeight + 0.012f);
    glUniform1f(uShadowOpacity_, engine::kShadowOpacity);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glUniform1i(uShadow_, 0);
    DrawRuns(batch_.opaqueRuns());
    Check("opaque meshes");

    // Each ground pixel darkens once however many shadows cover it: the stencil marks it.
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while the framebuffer's own alpha stays as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Shadows and transparent meshes are still tested against the opaque depths but write none, so
    // they do not hide what is drawn after them.
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    // Draw clears the stencil to 0. The first visible shadow fragment passes and raises it to 1,
    // and the next one there fails the test. A fragment that fails the depth test leaves the 0 in
    // place.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glUniform1i(uShadow_, 1);
    DrawRuns(batch_.shadowRuns());
    glDisable(GL_STENCIL_TEST);
    Check("shadows");

    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glUniform1i(uShadow_, 0);
    DrawRuns(batch_.transparentRuns());
    // DrawUi does not set culling itself, so it must be off here or some interface triangles could
    // vanish.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    Check("transparent meshes");
}

void GlRenderer::DrawUi(const engine::RenderList& list, const sdl::Viewport& viewport) {
    const auto& indices = batch_.uiIndices();
    if (indices.empty())
        return;
    UploadAtlas();
    // Must be bound before the index Fill, which would otherwise attach the buffer to another
    // vertex array.
    glBindVertexArray(uiVao_);
    const auto& vertices = batch_.uiVertices();
    Fill(GL_ARRAY_BUFFER, uiVertices_, uiVertexCapacity_, vertices.data(),
         vertices.size() * sizeof(engine::UiVertex));
    Fill(GL_ELEMENT_ARRAY_BUFFER, uiIndices_, uiIndexCapacity_, indices.data(),
         indices.size() * sizeof(std::uint32_t));
    glUseProgram(uiProgram_);
    // The list is laid out for the screen size of its tick; normally that is the viewport.
    const float w = list.screenWidth > 0 ? static_cast<float>(list.screenWidth) : viewport.width;
    const float h = list.screenHeight > 0 ? static_cast<float>(list.screenHeight) : viewport.height;
    // Maps layout units to clip space: at a width of 1280, x = 640 gives 640 * 2 / 1280 - 1 = 0,
    // the centre. The shader flips y, so 0 is the top.
    glUniform2f(uUiScale_, 2.0f / w, 2.0f / h);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glUniform1i(uAtlas_, 0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    Check("the interface");
}

void GlRenderer::Draw(const engine::RenderList& list, const sdl::Viewport& viewport, int fbWidth,
                      int fbHeight) {
    if (!started_)
        return;
    // Done before Build, because the batch's vertices carry atlas coordinates that must still hold
    // when DrawUi uploads and draws.
    atlas_.TrimIfFull();
    batch_.Build(list);
    stats_.drawCalls = batch_.drawCalls();
    stats_.instances = batch_.instances().size();
    stats_.uiVertices = batch_.uiVertices().size();
    // Starts from the interface's triangles; DrawRuns adds those of the world.
    stats_.triangles = batch_.uiIndices().size() / 3;

    // glClear obeys the scissor and the write masks, so all are reset first for the bars to cover
    // the whole framebuffer.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fbWidth, fbHeight);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(kLetterbox[0], kLetterbox[1], kLetterbox[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL counts rows from the bottom; the viewport's y is from the top.
    const GLint y = fbHeight - viewport.y - viewport.height;
    // In a framebuffer 1000 high, a viewport at y 50 and 800 high starts at row 150 from the
    // bottom.
    glViewport(viewport.x, y, viewport.width, viewport.height);
    // glViewport does not limit glClear; the scissor is what keeps the second clear off the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, y, viewport.width, viewport.height);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glClearDepthf(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Check("the clear");
    DrawWorld(list);
    DrawUi(list, viewport);
    glDisable(GL_SCISSOR_TEST);
    CheckFrame();
}

}  // namespace bb::gl
