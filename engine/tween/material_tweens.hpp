#pragma once
// Colours of a renderer's first material.
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine::tween {

// The named colour property of the renderer's first material, from its colour when the tween
// starts to `to`. Tied to the renderer, and the material is looked up on every step, so
// replacing the renderer's materials meanwhile is safe.
Tween MaterialColor(MeshRenderer& renderer, std::string_view property, Color to, float duration);

}  // namespace engine::tween
