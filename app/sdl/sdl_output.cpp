#include "app/sdl/sdl_output.hpp"

#include <SDL_image.h>

namespace bb::sdl {

SdlOutput SdlOutput::OpenWindow(const char* title, int width, int height) {
    SdlOutput out;
    out.window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!out.window_)
        return out;
    out.renderer_ =
        SDL_CreateRenderer(out.window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!out.renderer_)  // no GPU driver: still playable in software
        out.renderer_ = SDL_CreateRenderer(out.window_, -1, SDL_RENDERER_SOFTWARE);
    return out;
}

SdlOutput SdlOutput::OpenOffscreen(int width, int height) {
    SdlOutput out;
    out.surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out.surface_)
        out.renderer_ = SDL_CreateSoftwareRenderer(out.surface_);
    return out;
}

SdlOutput::SdlOutput(SdlOutput&& other) noexcept
    : window_(other.window_), surface_(other.surface_), renderer_(other.renderer_) {
    other.window_ = nullptr;
    other.surface_ = nullptr;
    other.renderer_ = nullptr;
}

SdlOutput::~SdlOutput() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
}

void SdlOutput::PixelSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
        width = height = 1;
}

void SdlOutput::PixelsPerPoint(float& x, float& y) const {
    x = y = 1.0f;
    if (!window_)
        return;
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    PixelSize(pixelsW, pixelsH);
    if (pointsW > 0 && pointsH > 0) {
        x = static_cast<float>(pixelsW) / pointsW;
        y = static_cast<float>(pixelsH) / pointsH;
    }
}

bool SdlOutput::Hidden() const {
    return window_ &&
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool SdlOutput::SavePng(const std::string& path) const {
    if (!surface_) {
        SDL_SetError("only offscreen frames can be saved");
        return false;
    }
    return IMG_SavePNG(surface_, path.c_str()) == 0;
}

}  // namespace bb::sdl
