#include "app/sdl/viewport.hpp"

#include <algorithm>

namespace bb::sdl {
namespace {

constexpr long kAspectWidth = 9;
constexpr long kAspectHeight = 16;

}  // namespace

Viewport FitViewport(int outputWidth, int outputHeight) {
    const long w = std::max(outputWidth, 1);
    const long h = std::max(outputHeight, 1);
    Viewport v;
    if (w * kAspectHeight <= h * kAspectWidth) {
        // Narrower than 9:16: full width, bars above and below.
        v.width = static_cast<int>(w);
        v.height = static_cast<int>((w * kAspectHeight + kAspectWidth / 2) / kAspectWidth);
    } else {
        v.height = static_cast<int>(h);
        v.width = static_cast<int>((h * kAspectWidth + kAspectHeight / 2) / kAspectHeight);
    }
    v.width = std::clamp(v.width, 1, static_cast<int>(w));
    v.height = std::clamp(v.height, 1, static_cast<int>(h));
    v.x = static_cast<int>((w - v.width) / 2);
    v.y = static_cast<int>((h - v.height) / 2);
    return v;
}

engine::Vec2 OutputToScreen(const Viewport& viewport, float outputX, float outputY) {
    return {outputX - static_cast<float>(viewport.x),
            static_cast<float>(viewport.height) - (outputY - static_cast<float>(viewport.y))};
}

}  // namespace bb::sdl
