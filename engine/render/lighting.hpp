#pragma once
// The light model of the world shaders (app/gl/gl_shaders.hpp), for code that needs to know what
// colour a lit surface comes out: an ambient blended from the ground's colour (facing down) to
// the sky's (facing up), plus half of full light for a surface facing the light straight on;
// shadows a dark veil on the ground.
#include <algorithm>

#include "engine/render/render_list.hpp"

namespace engine {

// Shadows are a veil this opaque: their outlines show this much less than a solid's.
inline constexpr float kShadowOpacity = 0.28f;

inline Color LitColor(const WorldView& view, Color color, Vec3 normal) {
    const Vec3 n = normal.Normalized();
    const float up = 0.5f + 0.5f * n.y;
    const float diffuse = std::max(0.0f, Dot(n, -view.lightDirection.Normalized()));
    auto channel = [&](float c, float sky, float ground) {
        return c * (ground + (sky - ground) * up + 0.5f * diffuse);
    };
    return {channel(color.r, view.skyAmbient.r, view.groundAmbient.r),
            channel(color.g, view.skyAmbient.g, view.groundAmbient.g),
            channel(color.b, view.skyAmbient.b, view.groundAmbient.b), color.a};
}

}  // namespace engine
