#pragma once
// Where frames go: a resizable window with a GL ES 3.0 context, or an offscreen framebuffer of
// a windowless context (screenshots, machines with no display). Either way the renderer draws
// with GL into what Bind() selects.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/sdl/egl_offscreen.hpp"

namespace bb::sdl {

class SdlOutput {
  public:
    // Needs the video subsystem. Multisampled (samples per pixel) where the driver offers it.
    static SdlOutput OpenWindow(const char* title, int width, int height, int samples);
    static SdlOutput OpenOffscreen(int width, int height, int samples);

    SdlOutput(SdlOutput&& other) noexcept;
    SdlOutput& operator=(SdlOutput&&) = delete;
    SdlOutput(const SdlOutput&) = delete;
    ~SdlOutput();

    bool ok() const { return ok_; }
    // Why it is not ok.
    const std::string& error() const { return error_; }
    SDL_Window* window() const { return window_; }

    // Size of the drawable area in pixels (larger than the window's points on high-density
    // screens).
    void PixelSize(int& width, int& height) const;
    // Pixels per window point on each axis, for turning mouse positions into pixels.
    void PixelsPerPoint(float& x, float& y) const;
    // Minimised or hidden: nothing to draw and no time should pass.
    bool Hidden() const;

    void Bind() const;
    // Shows the frame drawn (a window swaps its buffers; offscreen keeps it for SavePng).
    void Present() const;
    // Offscreen only: writes the last drawn frame as a PNG. False (see SDL_GetError) on failure.
    bool SavePng(const std::string& path) const;

  private:
    SdlOutput() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<EglOffscreen> offscreen_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace bb::sdl
