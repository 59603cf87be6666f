#pragma once
// Position, rotation and scale of a game object relative to its parent, and its ordered
// children. World values are derived on demand from the parent chain.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Transform final : public Component {
  public:
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q;
        Touch();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform, uniform}); }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    // Every change of a local pose or of a parent takes the next tick of the thread's pose
    // clock, so what was derived from a world pose at some tick (a collider's world shape) is
    // still right while neither this transform nor any above it has changed since.
    std::uint64_t changedAt() const { return changedAt_; }
    static std::uint64_t PoseClock() { return t_poseClock; }
    bool UnchangedSince(std::uint64_t tick) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changedAt_ > tick)
                return false;
        return true;
    }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    Transform* Find(std::string_view childName) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

  private:
    friend class GameObject;
    friend class World;
    Transform() = default;
    void Detach();
    void Touch() { changedAt_ = ++t_poseClock; }

    static constinit inline thread_local std::uint64_t t_poseClock = 0;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changedAt_ = ++t_poseClock;
};

}  // namespace engine
