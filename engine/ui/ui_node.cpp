/*
 * Turns transforms and layout rectangles into screen placement. RootNode starts a chain from the
 * screen, ChildNode extends it by one object, and FindNode runs the same chain for a single
 * object. Each node folds its parent's offset, scale and group state into its own, so a parent's
 * node must be complete before a child's is made.
 */
#include "engine/ui/ui_node.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_layout.hpp"

namespace engine {
namespace {

// Alphas multiply, so 0.5 inside 0.5 gives 0.25; a flag that is false stays false for everything
// below. A disabled group changes nothing.
void ApplyGroup(UiNode& node, const GameObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (!group || !group->enabled())
        return;
    node.alpha *= group->alpha();
    node.interactable = node.interactable && group->interactable();
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
}

// An axis scaled to zero has no inverse; returning 0 maps each screen point to local 0 there
// instead of dividing by zero.
float SafeInverse(float s) {
    return s != 0 ? 1.0f / s : 0.0f;
}

}  // namespace

Vec2 UiNode::ToLocal(Vec2 screen) const {
    return {(screen.x - offset.x) * SafeInverse(scale.x),
            (screen.y - offset.y) * SafeInverse(scale.y)};
}

Rect UiNode::screenRect() const {
    Vec2 a = ToScreen(rect.min), b = ToScreen(rect.max);
    // A negative scale mirrors the element; its rectangle is the same set of pixels.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

UiNode RootNode(const GameObject& canvasObject) {
    const Screen& screen = canvasObject.world().screen();
    float s = Canvas::ScaleFactor(screen);
    UiNode node;
    node.scale = {s, s};
    const auto* canvas = canvasObject.GetComponent<Canvas>();
    const SafeInsets in = canvas && canvas->fitsSafeArea() ? screen.safeInsets() : SafeInsets{};
    // Insets and screen size are in pixels, while the rectangle is in local units. With s = 2, a
    // width of 1000 and a left inset of 100, x runs from 50 to 500.
    node.rect = {{in.left / s, in.bottom / s},
                 {(static_cast<float>(screen.width()) - in.right) / s,
                  (static_cast<float>(screen.height()) - in.top) / s}};
    ApplyGroup(node, canvasObject);
    return node;
}

UiNode ChildNode(const UiNode& parent, const GameObject& child) {
    UiNode node = parent;
    const Transform& t = child.transform();
    Vec2 anchored{t.localPosition().x, t.localPosition().y};
    Vec2 pivotPoint;
    if (const auto* layout = child.GetComponent<RectLayout>()) {
        node.rect = layout->Place(parent.rect, anchored);
        Vec2 size = node.rect.size();
        pivotPoint = {node.rect.min.x + size.x * layout->pivot.x,
                      node.rect.min.y + size.y * layout->pivot.y};
    } else {
        node.rect = {parent.rect.min + anchored, parent.rect.max + anchored};
        pivotPoint = (node.rect.min + node.rect.max) * 0.5f;
    }
    // Scale about the pivot: local q maps to parent-local P + s(q − P).
    Vec3 s3 = t.localScale();
    Vec2 s{s3.x, s3.y};
    // The parent-local point where local 0 lands. With the pivot at 10 and a scale of 2 this is
    // -10, and the pivot stays put: -10 + 2 * 10 = 10.
    Vec2 fixed{pivotPoint.x * (1 - s.x), pivotPoint.y * (1 - s.y)};
    node.offset = parent.ToScreen(fixed);
    node.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    ApplyGroup(node, child);
    return node;
}

// Asks the parent first, so the top-most canvas becomes the root and a canvas nested below it is
// placed as an ordinary child. On false, `out` is left untouched.
bool FindNode(const GameObject& object, UiNode& out) {
    if (const Transform* parent = object.transform().parent()) {
        if (FindNode(parent->gameObject(), out)) {
            out = ChildNode(out, object);
            return true;
        }
    }
    if (!object.GetComponent<Canvas>())
        return false;
    out = RootNode(object);
    return true;
}

}  // namespace engine
