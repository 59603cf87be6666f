#pragma once
// Where frames go: a resizable window on the desktop, or an offscreen surface drawn by the
// software renderer (screenshots, machines with no display). Owns the renderer either way.
#include <SDL.h>

#include <string>

namespace bb::sdl {

class SdlOutput {
  public:
    // Needs the video subsystem. Check ok() (and SDL_GetError) afterwards.
    static SdlOutput OpenWindow(const char* title, int width, int height);
    static SdlOutput OpenOffscreen(int width, int height);

    SdlOutput(SdlOutput&& other) noexcept;
    SdlOutput& operator=(SdlOutput&&) = delete;
    SdlOutput(const SdlOutput&) = delete;
    ~SdlOutput();

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    // Size of the drawable area in pixels (larger than the window's points on high-density
    // screens).
    void PixelSize(int& width, int& height) const;
    // Pixels per window point on each axis, for turning mouse positions into pixels.
    void PixelsPerPoint(float& x, float& y) const;
    // Minimised or hidden: nothing to draw and no time should pass.
    bool Hidden() const;

    // Offscreen only: writes the last drawn frame as a PNG. False (see SDL_GetError) on failure.
    bool SavePng(const std::string& path) const;

  private:
    SdlOutput() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace bb::sdl
