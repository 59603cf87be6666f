#include "engine/core/object.hpp"

namespace engine {

Object::Object() : id_(ObjectDB::Register(this)) {}
Object::~Object() {
    ObjectDB::Unregister(id_);
}

ObjectDB::Table& ObjectDB::MakeTable() {
    // Owns the thread's table; once it is gone, a late call starts a fresh one.
    struct Owner {
        Table table;
        Owner() { t_table = &table; }
        ~Owner() { t_table = nullptr; }
    };
    thread_local Owner owner;
    t_table = &owner.table;
    return owner.table;
}

ObjectId ObjectDB::Register(Object* object) {
    Table& t = ThisThread();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void ObjectDB::Unregister(ObjectId id) {
    Table& t = ThisThread();
    if (id.index >= t.slots.size() || t.slots[id.index].generation != id.generation)
        return;
    Slot& s = t.slots[id.index];
    s.object = nullptr;
    // Skip 0 so a wrapped generation never looks like "no object".
    if (++s.generation == 0)
        s.generation = 1;
    t.free.push_back(id.index);
    --t.live;
}

}  // namespace engine
