#pragma once
// A resumable routine: a C++20 coroutine that returns `Routine` and waits with `co_await`.
// It does nothing until a scheduler starts it; then it runs at once up to its first wait.
#include <cstdint>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/routines/coroutine.hpp"
#include "engine/routines/frame_pool.hpp"

namespace engine {

class RoutineScheduler;

// Refers to a started routine; reads as not running once it has finished or been stopped.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

class Routine {
  public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept {
            RoutineFramePool::Release(p, size);
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await SomeRoutine()` runs it as a child owned by the same owner and waits for its end;
    // stopping this routine stops the child too.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
