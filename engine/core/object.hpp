#pragma once
// Every engine object (game objects and their components) is registered in a table of
// generation-counted slots, so handles can tell whether their object is still alive.
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 means "no object"
    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }

  protected:
    Object();

  private:
    ObjectId id_;
};

// The registry behind the object-alive test. One table per thread: a world and its objects live
// on the thread that made them, so handles resolve without knowing their world and worlds on
// two threads never share a slot.
class ObjectDB {
  public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id) {
        const auto& slots = ThisThread().slots;
        if (id.index >= slots.size())
            return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    // Objects alive on this thread.
    static std::size_t LiveCount() { return ThisThread().live; }

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct Table {
        std::vector<Slot> slots;
        std::vector<std::uint32_t> free;
        std::size_t live = 0;
    };
    // Every handle check reads the table, so the common case is one thread-local load: a plain
    // pointer needs none of the guard calls a thread-local object with a destructor costs.
    static Table& ThisThread() {
        if (Table* table = t_table) [[likely]]
            return *table;
        return MakeTable();
    }
    static Table& MakeTable();
    static constinit inline thread_local Table* t_table = nullptr;
};

}  // namespace engine
