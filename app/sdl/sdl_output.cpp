/*
 * Opens either a window with a GL context or an offscreen target, and offers the same calls for
 * size, binding and presenting on both. The factories return an object even on failure, so ok()
 * has to be checked before use, and error() then gives the reason. Afterwards the methods choose
 * their path by whether offscreen_ or window_ is set. A frame goes through Bind, the drawing and
 * Present; offscreen, SavePng can then read it back.
 */
#include "app/sdl/sdl_output.hpp"

#include <SDL_image.h>

#include <vector>

namespace bb::sdl {
namespace {

// SDL uses these attributes when it creates the window and context, so they must be set before
// both. One sample or fewer turns multisampling off.
void AskForContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

}  // namespace

SdlOutput SdlOutput::OpenWindow(const char* title, int width, int height, int samples) {
    SdlOutput out;
    constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    // Without multisampling if the driver offers none.
    for (int tries : {samples, 0}) {
        // The attributes affect the window as well as its context, so each try makes a new window.
        // With 4 samples the tries are 4 and then 0.
        AskForContext(tries);
        out.window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, kFlags);
        if (out.window_)
            out.context_ = SDL_GL_CreateContext(out.window_);
        if (out.context_)
            break;
        // Copied before the window is destroyed, while SDL still holds the message for this
        // failure.
        out.error_ = SDL_GetError();
        if (out.window_)
            SDL_DestroyWindow(out.window_);
        out.window_ = nullptr;
        // This try already went without multisampling, so a second one would only repeat it.
        if (tries <= 1)
            break;
    }
    if (!out.context_) {
        out.error_ = "no GL ES 3.0 context for the window (" + out.error_ + ")";
        return out;
    }
    SDL_GL_SetSwapInterval(1);
    out.ok_ = true;
    return out;
}

SdlOutput SdlOutput::OpenOffscreen(int width, int height, int samples) {
    SdlOutput out;
    out.offscreen_ = std::make_unique<EglOffscreen>();
    out.ok_ = out.offscreen_->Open(width, height, samples, out.error_);
    return out;
}

SdlOutput::SdlOutput(SdlOutput&& other) noexcept
    : window_(other.window_),
      context_(other.context_),
      offscreen_(std::move(other.offscreen_)),
      ok_(other.ok_),
      error_(std::move(other.error_)) {
    // The handles now belong to the new object; clearing them here keeps the other's destructor
    // from destroying them too.
    other.window_ = nullptr;
    other.context_ = nullptr;
    other.ok_ = false;
}

SdlOutput::~SdlOutput() {
    // The context goes before the window it was created for.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

void SdlOutput::PixelSize(int& width, int& height) const {
    // The size stays 1 by 1 if there is neither an offscreen target nor a window.
    width = height = 1;
    if (offscreen_) {
        width = offscreen_->width();
        height = offscreen_->height();
    } else if (window_) {
        SDL_GL_GetDrawableSize(window_, &width, &height);
    }
}

void SdlOutput::PixelsPerPoint(float& x, float& y) const {
    x = y = 1.0f;
    if (!window_)
        return;
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    PixelSize(pixelsW, pixelsH);
    // A window of zero size keeps the ratio of 1 instead of dividing by zero. Otherwise 800 points
    // drawn with 1600 pixels give 2.
    if (pointsW > 0 && pointsH > 0) {
        x = static_cast<float>(pixelsW) / pointsW;
        y = static_cast<float>(pixelsH) / pointsH;
    }
}

bool SdlOutput::Hidden() const {
    return window_ &&
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Framebuffer 0 is the window's own, the one Present swaps.
void SdlOutput::Bind() const {
    if (offscreen_)
        offscreen_->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SdlOutput::Present() const {
    if (window_)
        SDL_GL_SwapWindow(window_);
}

bool SdlOutput::SavePng(const std::string& path) const {
    if (!offscreen_) {
        SDL_SetError("only offscreen frames can be saved");
        return false;
    }
    // The surface made below borrows this memory rather than copying it, so the vector has to live
    // until the surface is freed.
    std::vector<std::uint8_t> pixels;
    offscreen_->ReadRgba(pixels);
    // Bytes in R, G, B, A order whatever the machine's byte order.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), offscreen_->width(), offscreen_->height(),
                                           32, offscreen_->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace bb::sdl
