#pragma once
// Places a UI object inside its parent's rectangle, in reference units (see canvas.hpp).
//
// The anchors are fractions of the parent's rectangle: equal anchors pin a point, different ones
// stretch between two points. The size is the anchors' span plus sizeDelta. The pivot (fractions
// of the object's own rectangle) lands on the anchor point offset by the anchored position, and is
// also the centre of the transform's scale, so pop animations grow in place.
//
// The anchored position is the transform's local x and y: moving the transform (by code or by an
// animation) moves the element. Its z and rotation are not used by the UI. An object under a
// canvas without a RectLayout fills its parent, like the default layout here.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class RectLayout : public Component {
  public:
    RectLayout() { AddKind(ComponentKind::RectLayout); }

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{0, 0};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // The rectangle inside a parent rectangle for a given anchored position (all local units).
    Rect Place(const Rect& parent, Vec2 anchoredPositionValue) const;

    // Where the element is on screen now, in pixels (origin bottom-left); empty when no canvas is
    // above it.
    Rect screenRect() const;
    // The anchored position that puts the pivot on a screen point, for moving an element to where
    // another one is drawn (take the target's screenRect()).
    Vec2 AnchoredPositionFor(Vec2 screenPoint) const;
};

template <>
inline constexpr ComponentKind kComponentKindOf<RectLayout> = ComponentKind::RectLayout;

}  // namespace engine
