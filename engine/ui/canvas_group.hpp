#pragma once
// Fades and locks a whole UI subtree at once. Groups nest: the alpha of every group above an
// element multiplies into its colour, and it takes pointers only if every group above it is
// interactable and blocks raycasts. A disabled group has no effect.
#include <algorithm>

#include "engine/core/behaviour.hpp"

namespace engine {

class CanvasGroup : public Behaviour {
  public:
    CanvasGroup() { AddKind(ComponentKind::CanvasGroup); }

    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = std::clamp(value, 0.0f, 1.0f); }

    // Whether the subtree's controls (buttons, drop-downs) react to pointers.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    // Whether the subtree's elements can be hit at all; when false, pointers pass through to
    // whatever lies behind.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

template <>
inline constexpr ComponentKind kComponentKindOf<CanvasGroup> = ComponentKind::CanvasGroup;

}  // namespace engine
