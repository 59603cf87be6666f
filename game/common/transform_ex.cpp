/*
 * Empties a node by gathering handles to its children first, then ending each child's tweens
 * before the world is asked to destroy it.
 */
#include "game/common/transform_ex.hpp"

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"

void TransformEx::DestroyChildren(engine::Transform& node, bool immediate) {
    // Copied first: removing children at once changes the list being walked.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : node.children())
        children.emplace_back(child->gameObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Null when the object is already gone, which destroying an earlier sibling may have
        // caused.
        engine::GameObject* child = it->Get();
        if (!child)
            continue;
        engine::tween::KillTweensOf(*child);
        if (immediate) {
            child->world().DestroyImmediate(*child);
        } else {
            child->world().Destroy(*child);
        }
    }
}
