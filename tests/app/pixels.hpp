#pragma once
// Reading back what the front end drew: pixels of a surface and the colours they should have.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/math.hpp"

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

// The 8-bit pixel a colour in [0, 1] is stored as.
inline SDL_Color ToPixel(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace bb::sdl::testing
