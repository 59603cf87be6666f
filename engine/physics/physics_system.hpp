#pragma once
// The world's colliders: trigger contacts in the physics phase and ray casts on demand.
//
// Each physics step reads every listed collider's world shape, finds the pairs that overlap
// (at least one of them a trigger, never two colliders of one object) and compares them with
// the previous step's pairs. For a pair that is new, OnTriggerEnter(other) runs on every
// behaviour of each side's object, each side receiving the other's collider: the trigger's
// object first (between two triggers, a fixed order). A pair is over when the two stop overlapping
// or either collider leaves (disabled, object deactivated or removed); only then can it enter
// again.
//
// Handlers may move, deactivate or remove objects: every call re-checks that both colliders
// are still listed, and a pair that lost a side is not reported any further.
//
// Buffers are kept between steps, so a steady step allocates nothing. A collider whose values
// and transforms (its own and those above it) have not changed since the last step keeps the
// world shape it had: most of a scene stands still. A pair of two such colliders keeps the last
// step's answer instead of being tested again, and a step in which no collider changed, came or
// went finds what the last one found, so it is skipped.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world_system.hpp"
#include "engine/physics/broad_phase.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/pair_set.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/shapes.hpp"

namespace engine {

class Collider;
class GameObject;

// Whether a ray cast meets trigger volumes. They are met by default: the game picks figures
// and cells whose volumes may be triggers.
enum class TriggerHits : std::uint8_t { Include, Ignore };

class PhysicsSystem : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    // Colliders list themselves here while enabled on an active object.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    // The nearest collider on the ray within maxDistance whose layer is in the mask; colliders
    // are taken where their transforms are at the moment of the call. A ray that starts inside
    // a collider meets it at distance 0. The direction need not be unit length. False (and
    // `hit` untouched) when nothing is met.
    bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
                 TriggerHits triggers = TriggerHits::Include) const;
    // Every such collider, nearest first, written over `hits`; returns how many. Reusing the
    // same vector keeps ray casts free of allocation.
    int RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, std::vector<RaycastHit>& hits,
                   TriggerHits triggers = TriggerHits::Include) const;

    // How candidate pairs are found; both methods report the same contacts.
    void SetBroadPhase(BroadPhase::Method method) { broadPhase_.SetMethod(method); }

    void OnPhysics() override;

  private:
    struct Contact {
        std::uint64_t key;  // both colliders' slot numbers in the object table, lower first
        std::uint32_t first;
        std::uint32_t second;
    };
    struct Owner {
        const GameObject* object;
        std::uint32_t index;  // the collider's slot in the object table
    };
    struct Entered {
        std::uint64_t key;
        ObjectId first;
        ObjectId second;
    };

    template <class Visit>
    void CastAgainst(const Ray& ray, float maxDistance, LayerMask mask, TriggerHits triggers,
                     Visit&& visit) const;
    void Gather();
    void FindContacts();
    void CollectEntered();
    void Report(const Entered& pair);
    bool Notify(ObjectId self, ObjectId other);
    // Two colliders' slot numbers in the object table.
    static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b);
    // The collider behind an id while it is still listed here, else nullptr.
    static Collider* Listed(ObjectId id);

    std::vector<Collider*> colliders_;
    std::vector<Owner> owners_;  // by slot, as colliders_
    // What each slot's shape was placed from, to tell whether it can stay.
    struct Placed {
        const Collider* collider = nullptr;
        const Transform* transform = nullptr;  // its object's
        std::uint64_t tick = 0;                // the pose clock then
        bool hasValues = false;                // values were read at that tick
        bool trigger = false;                  // whether it was a trigger in the last step
        Collider::ShapeValues values{};
    };
    std::vector<Placed> placed_;
    // By slot: 1 when the collider's shape or trigger flag is not what the last step saw. A pair
    // of two colliders that are both as they were overlaps now exactly when it did then.
    std::vector<std::uint8_t> changed_;
    bool anyChanged_ = true;   // in this step, a collider's shape or flag
    bool listChanged_ = true;  // colliders came or went since the last step
    std::vector<ColliderShape> shapes_;
    std::vector<Aabb> bounds_;
    std::vector<std::uint8_t> triggers_;
    BroadPhase broadPhase_;
    std::vector<Contact> contacts_;
    std::vector<std::uint64_t> touching_;  // pairs of the latest step
    PairSet before_;                       // the same, asked about in the step after
    std::vector<Entered> entered_;
};

}  // namespace engine
