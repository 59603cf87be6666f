#include "engine/routines/frame_pool.hpp"

#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so it stays usable while the thread's other objects are destroyed;
// `closed` then sends late frames straight back to the heap.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    bool closed = false;
};
thread_local FreeLists t_lists;

// Made when the thread first keeps a frame; returns what it kept when the thread ends.
struct Drain {
    ~Drain() {
        for (FreeBlock*& head : t_lists.heads)
            while (FreeBlock* b = head) {
                head = b->next;
                ::operator delete(b);
            }
        t_lists.closed = true;
    }
};

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (!kPooling || c >= kClasses || t_lists.closed)
        return ::operator new(size);
    FreeBlock*& head = t_lists.heads[c];
    if (head) {
        FreeBlock* b = head;
        head = b->next;
        return b;
    }
    return ::operator new((c + 1) * kGranule);
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (!kPooling || c >= kClasses || t_lists.closed) {
        ::operator delete(frame);
        return;
    }
    thread_local Drain drain;
    auto* b = static_cast<FreeBlock*>(frame);
    b->next = t_lists.heads[c];
    t_lists.heads[c] = b;
}

}  // namespace engine
