#pragma once
// Fading a canvas group: the alpha of a whole UI subtree.
#include "engine/tween/tween_handle.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine::tween {

// From the alpha the group has when the tween starts to `alpha`. Tied to the group.
Tween Fade(CanvasGroup& group, float alpha, float duration);

}  // namespace engine::tween
