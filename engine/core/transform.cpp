/*
 * Derives world poses by walking up the parent chain on each request and edits the tree of parents
 * and children. Nothing world-space is stored, so a setter only converts its value into the
 * parent's space and calls Touch to stamp the change. Reparenting also goes through World, which
 * keeps the scenes' root lists, each object's scene and the active state in step with the links.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch();
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse has to be multiplied from the
    // left.
    localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
    Touch();
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5, 0, 0), the local
    // point (1, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vec3 p = localRotation_ * Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse order, outermost ancestor first. An axis with scale 0 has
    // no inverse and gives 0 instead of infinity.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 r = localRotation_.Inverse() * (p - localPosition_);
    auto safe = [](float s) { return s == 0 ? 0.0f : 1.0f / s; };
    return {r.x * safe(localScale_.x), r.y * safe(localScale_.y), r.z * safe(localScale_.z)};
}

void Transform::Detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    Touch();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as its own child; SetParent relies on that
    // to refuse itself as a parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    if (parent && parent->IsChildOf(*this))
        return;  // would make a cycle
    // The world pose must be read before the links change, since it is computed through the old
    // parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();

    GameObject& go = gameObject();
    World& world = go.world();
    if (parent_) {
        Detach();
    } else {
        world.DetachRoot(go);
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        world.SetSceneRecursive(go, parent->gameObject().scene());
    } else {
        // An object that becomes a root stays in the scene it was in; DetachRoot and Detach leave
        // that pointer alone.
        Scene* scene = go.scene();
        world.AttachRoot(go, scene ? *scene : world.scenes().SceneForNewObjects());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 2 under a parent of scale 4 gives local scale 0.5. On an axis where the
        // parent's scale is 0, the world scale is kept as the local one.
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)};
    }
    Touch();
    world.PropagateActive(go, parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == childName)
            return c;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const Scene* scene = gameObject().scene();
        if (!scene)
            return 0;
        const auto& roots = scene->rootObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) -
                                roots.begin());
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The position counts after this child has been taken out: moving A to 2 in A, B, C gives B,
    // C, A. Negative or too large values mean last.
    std::size_t at =
        index < 0 ? s.size() : std::min<std::size_t>(static_cast<std::size_t>(index), s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

}  // namespace engine
