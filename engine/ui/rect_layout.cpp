/*
 * Turns anchors, pivot and size into a rectangle and back. Place does the forward sum, and
 * AnchoredPositionFor inverts it by placing the element at zero and measuring what is left. Both
 * screen queries depend on FindNode.
 */
#include "engine/ui/rect_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_node.hpp"

namespace engine {

Vec2 RectLayout::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectLayout::SetAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    // Writes z back unchanged, as only x and y belong to the layout.
    transform().SetLocalPosition({position.x, position.y, p.z});
}

// In a parent 1000 wide, the default anchors and pivot with a sizeDelta.x of -40 give a width of
// 960, the pivot at 500 and a span from 20 to 980.
Rect RectLayout::Place(const Rect& parent, Vec2 anchoredPositionValue) const {
    Vec2 ps = parent.size();
    Vec2 aMin{parent.min.x + ps.x * anchorMin.x, parent.min.y + ps.y * anchorMin.y};
    Vec2 aMax{parent.min.x + ps.x * anchorMax.x, parent.min.y + ps.y * anchorMax.y};
    Vec2 size = aMax - aMin + sizeDelta;
    Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPositionValue.x,
                 aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPositionValue.y};
    Vec2 min{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
    return {min, min + size};
}

Rect RectLayout::screenRect() const {
    UiNode node;
    if (!FindNode(gameObject(), node))
        return {};
    return node.screenRect();
}

Vec2 RectLayout::AnchoredPositionFor(Vec2 screenPoint) const {
    UiNode parent;
    const Transform* p = transform().parent();
    if (!p || !FindNode(p->gameObject(), parent))
        return anchoredPosition();
    // With anchored position zero the pivot sits on the anchor point; the answer is the offset
    // from there to the target in the parent's units.
    Rect atZero = Place(parent.rect, {});
    Vec2 size = atZero.size();
    Vec2 pivotAtZero{atZero.min.x + size.x * pivot.x, atZero.min.y + size.y * pivot.y};
    return parent.ToLocal(screenPoint) - pivotAtZero;
}

}  // namespace engine
