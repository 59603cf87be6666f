#include "engine/physics/pair_set.hpp"

#include <algorithm>
#include <bit>

namespace engine {

void PairSet::Reset(std::size_t count) {
    // The table only grows: a step with few pairs keeps the room a busy one needed.
    std::size_t size = std::max<std::size_t>(16, slots_.size());
    while (size < 2 * count)
        size *= 2;
    if (size != slots_.size() || ++stamp_ == 0) {
        // A bigger table, or the stamps have come round: start from clean slots.
        slots_.assign(size, Slot{});
        stamp_ = 1;
    }
    shift_ = 64 - std::countr_zero(size);
}

void PairSet::Insert(std::uint64_t key) {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.stamp != stamp_) {
            slot = {key, stamp_};
            return;
        }
        if (slot.key == key)
            return;
    }
}

bool PairSet::Contains(std::uint64_t key) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.stamp != stamp_)
            return false;
        if (slot.key == key)
            return true;
    }
}

}  // namespace engine
