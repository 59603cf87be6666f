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

std::array<FreeBlock*, kClasses>& FreeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (!kPooling || c >= kClasses)
        return ::operator new(size);
    FreeBlock*& head = FreeLists()[c];
    if (head) {
        FreeBlock* b = head;
        head = b->next;
        return b;
    }
    return ::operator new((c + 1) * kGranule);
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (!kPooling || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* b = static_cast<FreeBlock*>(frame);
    b->next = FreeLists()[c];
    FreeLists()[c] = b;
}

}  // namespace engine
