#pragma once
// Base of the collision volumes. A collider takes part in ray casts and trigger contacts while
// it is enabled and its object is active: it joins the world's PhysicsSystem in OnEnable and
// leaves it in OnDisable. Its layer is its game object's layer; its pose is its transform's
// world pose, read again at every physics step and every ray cast.
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/shapes.hpp"

namespace engine {

class Collider : public Behaviour {
  public:
    // A trigger reports contacts (OnTriggerEnter) with every collider it starts to overlap;
    // two plain colliders report nothing to each other.
    bool isTrigger = false;

    int layer() const;
    // The collider where its transform puts it now.
    ColliderShape WorldShape() const {
        ColliderShape shape;
        Aabb bounds;
        PlaceShape(shape, bounds);
        return shape;
    }
    // The same, written over `shape`, with its bounds: the physics step fills its tables in
    // place (a returned copy is written and read back in pieces of different sizes, which
    // stalls), and the bounds come cheapest while the shape is still at hand.
    virtual void PlaceShape(ColliderShape& shape, Aabb& bounds) const = 0;

    // What the world shape is made of besides the transforms: the same values and unchanged
    // transforms give the same shape.
    struct ShapeValues {
        ColliderShape::Kind kind;
        Vec3 center;
        Vec3 extent;  // a box's size; a sphere's radius in x
        bool operator==(const ShapeValues&) const = default;
    };
    virtual ShapeValues Values() const = 0;

    ColliderShape::Kind kind() const { return kind_; }

    void OnEnable() final;
    void OnDisable() final;

  protected:
    explicit Collider(ColliderShape::Kind kind) : kind_(kind) {}

    // A local point and the object's world rotation and scale, gathered in one walk up the
    // parent chain (the same values as TransformPoint, rotation and lossyScale).
    struct Placement {
        Vec3 point;
        Quat rotation;
        Vec3 scale;
    };
    static Placement Place(const Transform& transform, Vec3 localPoint);

  private:
    friend class PhysicsSystem;
    static constexpr std::uint32_t kUnlisted = ~0u;
    std::uint32_t slot_ = kUnlisted;  // index in the system's collider list while listed
    ColliderShape::Kind kind_;
};

// Runs for every collider in every step, so it lives here to be inlined.
inline Collider::Placement Collider::Place(const Transform& transform, Vec3 localPoint) {
    Placement p{transform.localRotation() * Scale(transform.localScale(), localPoint) +
                    transform.localPosition(),
                transform.localRotation(), transform.localScale()};
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        Quat r = t->localRotation();
        Vec3 s = t->localScale();
        p.point = r * Scale(s, p.point) + t->localPosition();
        p.rotation = r * p.rotation;
        p.scale = Scale(s, p.scale);
    }
    return p;
}

}  // namespace engine
