/*
 * Parameters sit in one unsorted vector, searched from the front by id. Setters go through
 * Writable, which may append an entry or refuse; getters go through Find and change nothing, so an
 * unknown id or another kind quietly reads as false or zero. The kinds share one float field, so
 * each getter checks the kind before trusting it.
 */
#include "engine/fx/animator.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace engine {
const char* Animator::KindName(Kind kind) {
    // Indexed by the enum's value, so the order must match Kind.
    constexpr const char* kNames[] = {"trigger", "bool", "float"};
    return kNames[static_cast<int>(kind)];
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const Parameter& p : parameters_)
        if (p.id == id)
            return &p;
    return nullptr;
}

Animator::Parameter* Animator::Writable(int id, Kind kind) {
    for (Parameter& p : parameters_) {
        if (p.id != id)
            continue;
        if (p.kind == kind)
            return &p;
        Log::Warning("Animator: parameter " + std::to_string(id) + " is a " + KindName(p.kind) +
                     ", not a " + KindName(kind));
        return nullptr;
    }
    // The pointer lasts only until the vector next grows, so callers write through it at once.
    return &parameters_.emplace_back(Parameter{id, kind, 0, 0});
}

void Animator::SetTrigger(int id) {
    if (Parameter* p = Writable(id, Kind::Trigger)) {
        p->value = 1;
        // Counts repeats too: two sets without a reset leave value 1 and count 2.
        ++p->count;
        lastTrigger_ = id;
    }
}

// Resetting an unknown id still creates it as a trigger, which fixes its kind; the count is kept.
void Animator::ResetTrigger(int id) {
    if (Parameter* p = Writable(id, Kind::Trigger))
        p->value = 0;
}

bool Animator::GetTrigger(int id) const {
    const Parameter* p = Find(id);
    return p && p->kind == Kind::Trigger && p->value != 0;
}

int Animator::TriggerCount(int id) const {
    const Parameter* p = Find(id);
    return p && p->kind == Kind::Trigger ? p->count : 0;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Writable(id, Kind::Bool))
        p->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    return p && p->kind == Kind::Bool && p->value != 0;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Writable(id, Kind::Float))
        p->value = value;
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p && p->kind == Kind::Float ? p->value : 0.0f;
}

}  // namespace engine
