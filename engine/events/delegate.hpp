#pragma once
// A copyable callable with an identity, stored without heap allocation when it is small and
// trivially copyable (member functions, free functions, lambdas capturing a few pointers).
// A member function bound to an engine object also keeps the object's handle, so the owner of
// the delegate can tell when the object is gone instead of calling into freed memory.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/object.hpp"

namespace engine {

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
  public:
    static constexpr std::size_t kInlineSize = 4 * sizeof(void*);

    Delegate() = default;

    // A member function bound to an object: equal to any other delegate of the same pair.
    template <auto Method, class T>
    static Delegate Bind(T* object) {
        Delegate d;
        d.target_ = object;
        if constexpr (std::is_base_of_v<Object, T>)
            d.targetId_ = object ? object->Id() : ObjectId{};
        d.thunk_ = [](const Delegate& self, Args... args) {
            (static_cast<T*>(self.target_)->*Method)(std::forward<Args>(args)...);
        };
        d.identity_ = reinterpret_cast<const void*>(&IdentityTag<Method>);
        return d;
    }

    // A free function: equal to any other delegate of the same function.
    template <auto Function>
    static Delegate Bind() {
        Delegate d;
        d.thunk_ = [](const Delegate&, Args... args) { Function(std::forward<Args>(args)...); };
        d.identity_ = reinterpret_cast<const void*>(&IdentityTag<Function>);
        return d;
    }

    // Any callable; its identity is the subscription token the event hands back.
    template <class F>
    static Delegate FromCallable(F&& f) {
        using Fn = std::decay_t<F>;
        Delegate d;
        if constexpr (sizeof(Fn) <= kInlineSize && std::is_trivially_copyable_v<Fn> &&
                      std::is_trivially_destructible_v<Fn>) {
            new (d.storage_) Fn(std::forward<F>(f));
            d.thunk_ = [](const Delegate& self, Args... args) {
                (*std::launder(reinterpret_cast<const Fn*>(self.storage_)))(
                    std::forward<Args>(args)...);
            };
        } else {
            // Large or owning captures live on the heap once, at subscription; copies share them.
            d.shared_ = std::make_shared<Fn>(std::forward<F>(f));
            d.thunk_ = [](const Delegate& self, Args... args) {
                (*static_cast<Fn*>(self.shared_.get()))(std::forward<Args>(args)...);
            };
        }
        return d;
    }

    void operator()(Args... args) const { thunk_(*this, std::forward<Args>(args)...); }
    explicit operator bool() const { return thunk_ != nullptr; }

    // Whether this is `Callee` bound to `target` (nullptr for a free function). Compares
    // addresses only, so it is safe to ask with a pointer to an object that is already gone.
    template <auto Callee>
    bool Binds(const void* target) const {
        return identity_ == reinterpret_cast<const void*>(&IdentityTag<Callee>) &&
               target_ == target;
    }
    const void* Target() const { return target_; }
    // False once the engine object it was bound to has been removed; true for any other target.
    bool TargetAlive() const { return targetId_.IsNone() || ObjectDB::Resolve(targetId_); }

  private:
    template <auto>
    static constexpr char IdentityTag = 0;

    using Thunk = void (*)(const Delegate&, Args...);
    Thunk thunk_ = nullptr;
    void* target_ = nullptr;
    ObjectId targetId_;  // none unless the target is an engine object
    const void* identity_ = nullptr;
    alignas(std::max_align_t) unsigned char storage_[kInlineSize] = {};
    std::shared_ptr<void> shared_;
};

}  // namespace engine
