#pragma once
// Recycles coroutine frames by size class so routines that start and finish every frame do not
// touch the heap once warmed up. Sanitizer builds that check the heap use it plainly, so frame
// misuse is caught. Each thread keeps its own free lists (two worlds on two threads never meet
// here) and hands them back to the heap when it ends.
#include <cstddef>

namespace engine {

class RoutineFramePool {
  public:
    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
