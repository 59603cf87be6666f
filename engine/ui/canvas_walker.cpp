/*
 * Flattens the canvas hierarchies into one list in draw order. Both public calls share
 * CollectFrom, which picks and sorts the root canvases and then lets Walk descend from each,
 * deriving every child's node from its parent's. The kTargetsOnly flag is fixed at compile time,
 * so the drawing pass and the pointer pass keep the same order and differ only in what they skip.
 */
#include "engine/ui/canvas_walker.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
namespace {

bool IsTarget(const Component& component) {
    const auto* graphic = ComponentCast<Graphic>(&component);
    return graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget();
}

// A leaf without a target adds nothing a pointer can hit: its place need not be worked out.
bool AddsNoTarget(const GameObject& object) {
    if (!object.transform().children().empty())
        return false;
    for (const auto& component : object.components())
        if (IsTarget(*component))
            return false;
    return true;
}

// Counts disabled canvases too, so a canvas nested under a disabled one does not turn into a root
// of its own.
bool HasCanvasAbove(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>())
            return true;
    return false;
}

}  // namespace

void CanvasWalker::Collect(const std::vector<ObjectId>& canvases, std::vector<UiElement>& out) {
    CollectFrom<false>(canvases, out);
}

void CanvasWalker::CollectTargets(const std::vector<ObjectId>& canvases,
                                  std::vector<UiElement>& out) {
    CollectFrom<true>(canvases, out);
}

template <bool kTargetsOnly>
void CanvasWalker::CollectFrom(const std::vector<ObjectId>& canvases, std::vector<UiElement>& out) {
    out.clear();
    roots_.clear();
    for (ObjectId id : canvases) {
        // The cast is unchecked, so every id must belong to a Canvas or resolve to null.
        const auto* canvas = static_cast<const Canvas*>(ObjectDB::Resolve(id));
        if (canvas && canvas->isActiveAndEnabled() && !HasCanvasAbove(canvas->gameObject()))
            roots_.push_back({canvas->sortOrder(), canvas->creationSequence(), canvas});
    }
    // Sort orders 0, 5, 0 with sequences 1, 2, 3 end up as sequences 1, 3, 2.
    std::sort(roots_.begin(), roots_.end(), [](const Root& a, const Root& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.sequence < b.sequence;
    });
    for (const Root& root : roots_) {
        const GameObject& object = root.canvas->gameObject();
        const UiNode node = RootNode(object);
        if (!kTargetsOnly || node.blocksRaycasts)
            Walk<kTargetsOnly>(object, node, out);
    }
}

template <bool kTargetsOnly>
void CanvasWalker::Walk(const GameObject& object, const UiNode& node, std::vector<UiElement>& out) {
    // An object's own graphics go in before its children's, so the children are drawn over them.
    for (const auto& component : object.components())
        if (const auto* graphic = ComponentCast<Graphic>(component.get());
            graphic && graphic->isActiveAndEnabled() && (!kTargetsOnly || graphic->raycastTarget()))
            out.push_back({graphic, node});
    for (const Transform* child : object.transform().children()) {
        const GameObject& go = child->gameObject();
        // activeSelf is enough here, since the objects above were checked on the way down.
        if (!go.activeSelf() || (kTargetsOnly && AddsNoTarget(go)))
            continue;
        if (const auto* nested = go.GetComponent<Canvas>(); nested && !nested->enabled())
            continue;
        const UiNode childNode = ChildNode(node, go);
        if (!kTargetsOnly || childNode.blocksRaycasts)
            Walk<kTargetsOnly>(go, childNode, out);
    }
}

}  // namespace engine
