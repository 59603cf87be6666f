#pragma once
// Reading back what the front end drew: pixels of a surface, and an offscreen target with the
// software renderer and the font library ready, as the screenshot mode uses.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/sdl/font_locator.hpp"

namespace bb::sdl::testing {

inline SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint8* p = row + x * surface->format->BytesPerPixel;
    Uint32 value = 0;
    SDL_memcpy(&value, p, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_Color c{};
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Pixels in the rectangle [x0, x1) x [y0, y1) that differ from the background.
inline int CountDiffering(SDL_Surface* surface, int x0, int y0, int x1, int y1,
                          SDL_Color background) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(PixelAt(surface, x, y), background, 24))
                ++count;
    return count;
}

class OffscreenTarget : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        font_ = FindFont("").found;
        ASSERT_FALSE(font_.empty()) << "the tests need a system font (fonts-dejavu-core)";
    }
    void TearDown() override {
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (surface_)
            SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    void Open(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    SDL_Color At(int x, int y) const { return PixelAt(surface_, x, y); }

    std::string font_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace bb::sdl::testing
