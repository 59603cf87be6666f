#pragma once
// Lists the visible graphics of every enabled canvas, back to front: canvases in sort order, and
// inside a canvas parents before children and earlier siblings before later ones.
#include <cstdint>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

class Canvas;
class GameObject;

class CanvasWalker {
  public:
    // `canvases` are the enabled canvases, nested ones included (they are drawn by the canvas
    // above them). The buffers are reused, so steady frames allocate nothing.
    void Collect(const std::vector<ObjectId>& canvases, std::vector<UiElement>& out);
    // Only the graphics a pointer can hit: raycast targets under groups that all block
    // raycasts, in the same order. A subtree under a group that lets raycasts through is not
    // walked at all, so a canvas that only shows things costs nothing here.
    void CollectTargets(const std::vector<ObjectId>& canvases, std::vector<UiElement>& out);

  private:
    struct Root {
        int sortOrder;
        std::uint64_t sequence;
        const Canvas* canvas;
    };
    template <bool kTargetsOnly>
    void CollectFrom(const std::vector<ObjectId>& canvases, std::vector<UiElement>& out);
    template <bool kTargetsOnly>
    static void Walk(const GameObject& object, const UiNode& node, std::vector<UiElement>& out);

    std::vector<Root> roots_;
};

}  // namespace engine
