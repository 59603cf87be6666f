#pragma once
// Recycles coroutine frames by size class so routines that start and finish every frame do not
// touch the heap once warmed up. Sanitizer builds use the plain heap so frame misuse is caught.
#include <cstddef>

namespace engine {

class RoutineFramePool {
  public:
    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
