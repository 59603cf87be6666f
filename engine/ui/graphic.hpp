#pragma once
// Something a canvas draws: a coloured rectangle of its object's layout. While enabled (on an
// active object under an enabled canvas) it is drawn and, as a raycast target, it can be hit by
// pointers; hits go to the nearest pointer handler at or above its object (see ui_system.hpp).
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct UiDrawItem;

class Graphic : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Fills in what this element draws. The canvas renderer has already set the item's position,
    // size and colour; `pixelsPerUnit` turns this element's reference units into pixels.
    virtual void Describe(UiDrawItem& item, float pixelsPerUnit) const = 0;

  protected:
    Graphic(Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {
        AddKind(ComponentKind::Graphic);
    }

  private:
    Color color_;
    bool raycastTarget_;
};

template <>
inline constexpr ComponentKind kComponentKindOf<Graphic> = ComponentKind::Graphic;

}  // namespace engine
