#pragma once
// A GL ES 3.0 context with no window and no display (Mesa's surfaceless EGL platform), drawing
// into a framebuffer of its own: screenshots and render tests run on machines without a screen.
// Multisampled when asked and offered; ReadRgba resolves the samples first.
#include <EGL/egl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/gl/gl_api.hpp"

namespace bb::sdl {

class EglOffscreen {
  public:
    EglOffscreen() = default;
    ~EglOffscreen();
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;

    // samples: 0 or 1 for none. False with `error` when no GL ES 3.0 context can be had.
    bool Open(int width, int height, int samples, std::string& error);
    // Binds the framebuffer to draw into.
    void Bind() const;
    // The drawn frame, top row first, 4 bytes a pixel (RGBA).
    void ReadRgba(std::vector<std::uint8_t>& out) const;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

  private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint drawFramebuffer_ = 0, resolveFramebuffer_ = 0;
    GLuint colour_ = 0, depthStencil_ = 0, resolveColour_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace bb::sdl
