/*
 * Open makes a context current without a surface, then builds two framebuffers: one to draw into,
 * with colour, depth and stencil, and a plain colour one to read from. ReadRgba copies the first
 * into the second, reads that back and turns the rows over. Drawing and reading need a successful
 * Open, with its context still current on the calling thread.
 */
#include "app/sdl/egl_offscreen.hpp"

#include <EGL/eglext.h>

#include <algorithm>
#include <cstring>

namespace bb::sdl {

EglOffscreen::~EglOffscreen() {
    // The GL objects go while the context is still there to delete them from. Names still 0 after
    // an Open that stopped early are ignored by the delete calls.
    if (context_ != EGL_NO_CONTEXT) {
        glDeleteFramebuffers(1, &drawFramebuffer_);
        glDeleteFramebuffers(1, &resolveFramebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depthStencil_);
        glDeleteRenderbuffers(1, &resolveColour_);
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    // The display is one per process whoever asks for it, so it is not terminated: that would
    // unload the driver under any other context, and leave its caches for the leak checker to
    // find in a library that is gone.
}

bool EglOffscreen::Open(int width, int height, int samples, std::string& error) {
    // A renderbuffer with a zero side would leave the framebuffer incomplete, so each side is at
    // least 1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // The function belongs to an extension and may be missing; display_ then stays EGL_NO_DISPLAY
    // and the next check reports it.
    if (getDisplay)
        display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
        display_ = EGL_NO_DISPLAY;
        error = "no GL ES 3.0 context: EGL offers no display without a window";
        return false;
    }
    // The bound API is kept per thread and decides what kind of context eglCreateContext makes.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // No config is named, as there is no surface to match; the pixel formats come from the
    // renderbuffers below.
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        error = "no GL ES 3.0 context: EGL refuses one without a window";
        return false;
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 where the driver's limit is 4 gives 4; asking for 1 gives 0, which makes the
    // multisample calls below allocate ordinary storage.
    samples_ = samples > 1 ? std::min(samples, static_cast<int>(maxSamples)) : 0;

    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    // Same sample count as the colour buffer, or the framebuffer would not be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width_,
                                     height_);
    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete";
        return false;
    }
    // glReadPixels cannot read a multisampled framebuffer, hence this single-sampled copy. It has
    // no depth, since only colour is copied.
    glGenRenderbuffers(1, &resolveColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              resolveColour_);
    // The resolve framebuffer was bound last, so without this the caller's first drawing would go
    // there.
    Bind();
    return true;
}

void EglOffscreen::Bind() const {
    // GL_FRAMEBUFFER sets the read and draw targets together, which is how ReadRgba undoes its
    // split binding.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
}

void EglOffscreen::ReadRgba(std::vector<std::uint8_t>& out) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // The two rectangles are identical because a blit that resolves samples may not scale or move
    // the picture.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    out.resize(row * static_cast<std::size_t>(height_));
    // Rows must be packed with no gap for the row arithmetic here: at width 3 a row is 12 bytes,
    // but an alignment of 8 would pad it to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    // GL's first row is the bottom one.
    std::vector<std::uint8_t> swap(row);
    // Rows are swapped from the outside in: with 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = out.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = out.data() + static_cast<std::size_t>(height_ - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    Bind();
}

}  // namespace bb::sdl
