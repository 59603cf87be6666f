#include "engine/physics/physics_system.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace engine {

Collider* PhysicsSystem::Listed(ObjectId id) {
    auto* collider = static_cast<Collider*>(ObjectDB::Resolve(id));
    return collider && collider->slot_ != Collider::kUnlisted ? collider : nullptr;
}

void PhysicsSystem::Add(Collider& collider) {
    if (collider.slot_ != Collider::kUnlisted)
        return;
    collider.slot_ = static_cast<std::uint32_t>(colliders_.size());
    colliders_.push_back(&collider);
    owners_.push_back({&collider.gameObject(), collider.Id().index});
    // Placed afresh even if a collider at the same address stood here: its pairs start over.
    if (collider.slot_ < placed_.size())
        placed_[collider.slot_].collider = nullptr;
    listChanged_ = true;
}

void PhysicsSystem::Remove(Collider& collider) {
    std::uint32_t slot = collider.slot_;
    if (slot == Collider::kUnlisted)
        return;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    owners_[slot] = owners_.back();
    owners_.pop_back();
    collider.slot_ = Collider::kUnlisted;
    listChanged_ = true;
    // Its pairs are over: if it comes back while still overlapping, they enter again.
    std::uint32_t index = collider.Id().index;
    std::erase_if(touching_, [index](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == index ||
               static_cast<std::uint32_t>(key) == index;
    });
}

std::uint64_t PhysicsSystem::PairKey(std::uint32_t a, std::uint32_t b) {
    // Listed colliders are alive, so their slot numbers alone tell them apart.
    auto lo = std::min(a, b);
    auto hi = std::max(a, b);
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

void PhysicsSystem::OnPhysics() {
    Gather();
    if (!anyChanged_ && !listChanged_)
        return;  // the same colliders where they were: the same contacts, none new
    listChanged_ = false;
    FindContacts();
    CollectEntered();
    for (std::size_t i = 0; i < entered_.size(); ++i)
        Report(entered_[i]);
}

void PhysicsSystem::Gather() {
    std::size_t n = colliders_.size();
    placed_.resize(n);
    shapes_.resize(n);
    bounds_.resize(n);
    triggers_.resize(n);
    changed_.resize(n);
    const std::uint64_t now = Transform::PoseClock();
    std::uint8_t any = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Collider& collider = *colliders_[i];
        Placed& placed = placed_[i];
        const bool trigger = collider.isTrigger;
        triggers_[i] = trigger;
        if (placed.collider == &collider && placed.transform->UnchangedSince(placed.tick)) {
            // It stood still since the last step: its values decide, read once it stands.
            const Collider::ShapeValues values = collider.Values();
            if (placed.hasValues && values == placed.values) {
                changed_[i] = placed.trigger != trigger ? 1 : 0;
                any |= changed_[i];
                placed.trigger = trigger;
                continue;
            }
            placed.values = values;
            placed.hasValues = true;
        } else {
            // Moving, or new in this slot: placed again without reading its values.
            if (placed.collider != &collider) {
                placed.collider = &collider;
                placed.transform = &collider.transform();
            }
            placed.hasValues = false;
        }
        placed.tick = now;
        placed.trigger = trigger;
        changed_[i] = 1;
        any = 1;
        // Called by kind instead of through the virtual PlaceShape: no call through a table,
        // and the compiler may inline the placing here.
        if (collider.kind() == ColliderShape::Kind::Box)
            static_cast<const BoxCollider&>(collider).Place(*placed.transform, shapes_[i],
                                                            bounds_[i]);
        else
            static_cast<const SphereCollider&>(collider).Place(*placed.transform, shapes_[i],
                                                               bounds_[i]);
    }
    anyChanged_ = any != 0;
}

void PhysicsSystem::FindContacts() {
    contacts_.clear();
    // Room for a contact per collider from the start, doubled as colliders are added: a busier
    // step later on then finds the room already there instead of growing the list mid-battle.
    if (contacts_.capacity() < colliders_.size())
        contacts_.reserve(2 * colliders_.size());
    // The lists filled from the contacts never hold more than they do, so they grow with them,
    // not at their own later peaks.
    if (touching_.capacity() < contacts_.capacity())
        touching_.reserve(contacts_.capacity());
    if (entered_.capacity() < contacts_.capacity())
        entered_.reserve(contacts_.capacity());
    before_.Reset(touching_.capacity());
    for (std::uint64_t key : touching_)
        before_.Insert(key);
    // Reads only this step's tables: the colliders themselves lie all over memory.
    auto consider = [this](std::uint32_t i, std::uint32_t j) {
        const Owner& a = owners_[i];
        const Owner& b = owners_[j];
        if (a.object == b.object)
            return;
        const std::uint64_t key = PairKey(a.index, b.index);
        // Two colliders as they were in the last step: it found this pair then (the bounds are
        // the same) and its answer holds, so the exact test is not run again.
        const bool overlap =
            changed_[i] | changed_[j] ? Overlaps(shapes_[i], shapes_[j]) : before_.Contains(key);
        if (!overlap)
            return;
        // The trigger hears first; between two triggers the order is fixed by slot number.
        bool aFirst = triggers_[i] != triggers_[j] ? triggers_[i] != 0 : a.index < b.index;
        contacts_.push_back({key, aFirst ? i : j, aFirst ? j : i});
    };
    broadPhase_.FindPairs(bounds_, triggers_, consider);
}

// The contacts come in the broad phase's order; those that are new are reported in order of
// their keys, which does not depend on how they were found.
void PhysicsSystem::CollectEntered() {
    entered_.clear();
    touching_.clear();
    for (const Contact& c : contacts_) {
        if (!before_.Contains(c.key))
            entered_.push_back({c.key, colliders_[c.first]->Id(), colliders_[c.second]->Id()});
        touching_.push_back(c.key);
    }
    std::sort(entered_.begin(), entered_.end(),
              [](const Entered& x, const Entered& y) { return x.key < y.key; });
}

void PhysicsSystem::Report(const Entered& pair) {
    if (Notify(pair.first, pair.second))
        Notify(pair.second, pair.first);
}

// OnTriggerEnter(other) on every behaviour of self's object, disabled ones included, so a
// handler can wake a sleeping behaviour. False once the pair has lost a side.
bool PhysicsSystem::Notify(ObjectId self, ObjectId other) {
    for (std::size_t i = 0;; ++i) {
        Collider* me = Listed(self);
        Collider* them = Listed(other);
        if (!me || !them)
            return false;
        const auto& components = me->gameObject().components();
        if (i >= components.size())
            return true;
        if (auto* behaviour = ComponentCast<Behaviour>(components[i].get()))
            behaviour->OnTriggerEnter(*them);
    }
}

template <class Visit>
void PhysicsSystem::CastAgainst(const Ray& ray, float maxDistance, LayerMask mask,
                                TriggerHits triggers, Visit&& visit) const {
    Ray unit{ray.origin, ray.direction.Normalized()};
    if (unit.direction == Vec3::Zero() || !(maxDistance >= 0))
        return;
    for (Collider* collider : colliders_) {
        if (!mask.Contains(collider->layer()))
            continue;
        if (collider->isTrigger && triggers == TriggerHits::Ignore)
            continue;
        float distance = 0;
        if (RayDistance(unit, collider->WorldShape(), distance) && distance <= maxDistance)
            visit(*collider, unit.GetPoint(distance), distance);
    }
}

bool PhysicsSystem::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
                            TriggerHits triggers) const {
    bool found = false;
    CastAgainst(ray, maxDistance, mask, triggers, [&](Collider& c, Vec3 point, float distance) {
        if (!found || distance < hit.distance) {
            hit = {Ref<Collider>(c), point, distance};
            found = true;
        }
    });
    return found;
}

int PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                              std::vector<RaycastHit>& hits, TriggerHits triggers) const {
    hits.clear();
    CastAgainst(ray, maxDistance, mask, triggers, [&](Collider& c, Vec3 point, float distance) {
        hits.push_back({Ref<Collider>(c), point, distance});
    });
    // Equal distances keep a fixed order (by object slot), so seeded runs repeat exactly.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider.Id().index < b.collider.Id().index;
    });
    return static_cast<int>(hits.size());
}

}  // namespace engine
