#pragma once
// Where one object of a canvas is on screen and what the canvas groups above it allow. Computed
// top-down while walking a canvas, or bottom-up for a single object.
#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class GameObject;

struct UiNode {
    Vec2 offset;  // screen pixel = offset + scale × local point
    Vec2 scale{1, 1};
    Rect rect;        // the object's rectangle in local units
    float alpha = 1;  // product of the enabled canvas groups' alpha, this object's included
    bool interactable = true;
    bool blocksRaycasts = true;

    Vec2 ToScreen(Vec2 local) const {
        return {offset.x + scale.x * local.x, offset.y + scale.y * local.y};
    }
    Vec2 ToLocal(Vec2 screen) const;
    Rect screenRect() const;
};

// The node of a canvas object that has no canvas above it: the whole screen, or its safe area
// when the canvas fits it.
UiNode RootNode(const GameObject& canvasObject);
// The node of `child` inside its parent's node.
UiNode ChildNode(const UiNode& parent, const GameObject& child);
// The node of any object, through the top-most canvas above it (or on it); false when there is
// no canvas.
bool FindNode(const GameObject& object, UiNode& out);

}  // namespace engine
