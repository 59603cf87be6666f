#pragma once
// Ref<T>: a non-owning handle that reads as none once its object has been removed.
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.hpp"

namespace engine {

[[noreturn]] inline void DeadRefAccess(const char* type) {
    std::fprintf(stderr, "fatal: dereferenced a Ref<%s> whose object is gone\n", type);
    std::abort();
}

template <class T>
class Ref {
  public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : id_(object.Id()) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.Id()) {}

    // The object, or nullptr when it never existed or has been removed.
    T* Get() const { return static_cast<T*>(ObjectDB::Resolve(id_)); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    // Dereferencing a dead handle is a programming error: stop loudly, never touch freed memory.
    T* operator->() const {
        T* p = Get();
        if (!p)
            DeadRefAccess(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    ObjectId id_;
};

}  // namespace engine
