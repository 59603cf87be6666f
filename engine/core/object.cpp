#include "engine/core/object.hpp"

namespace engine {
namespace {
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::size_t g_live = 0;
}  // namespace

Object::Object() : id_(ObjectDB::Register(this)) {}
Object::~Object() {
    ObjectDB::Unregister(id_);
}

std::vector<ObjectDB::Slot>& ObjectDB::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

ObjectId ObjectDB::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    ++g_live;
    return {index, slots[index].generation};
}

void ObjectDB::Unregister(ObjectId id) {
    auto& slots = Slots();
    if (id.index >= slots.size() || slots[id.index].generation != id.generation)
        return;
    Slot& s = slots[id.index];
    s.object = nullptr;
    // Skip 0 so a wrapped generation never looks like "no object".
    if (++s.generation == 0)
        s.generation = 1;
    FreeSlots().push_back(id.index);
    --g_live;
}

std::size_t ObjectDB::LiveCount() {
    return g_live;
}

}  // namespace engine
