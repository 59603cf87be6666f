/*
 * Slots come off the free list or, when that is empty, from the mark used_, which only rises.
 * Storage grows in whole chunks: on an empty pool, Reserve(300) makes room for 512 records.
 */
#include "engine/tween/tween_pool.hpp"

namespace engine {

std::uint32_t TweenPool::Acquire() {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if (used_ == chunks_.size() * kChunk)
            Reserve(used_ + 1);
        index = used_++;
    }
    TweenRecord& r = record(index);
    // Carried across the wipe below, so a handle to the slot's earlier tween still fails to match.
    std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    r.state = TweenSlotState::Live;
    targets_[index] = {};
    return index;
}

void TweenPool::Release(std::uint32_t index) {
    record(index).state = TweenSlotState::Free;
    targets_[index] = {};
    hooks(index).Reset();
    free_.push_back(index);
}

void TweenPool::Reserve(std::size_t count) {
    while (chunks_.size() * kChunk < count)
        chunks_.push_back(std::make_unique<Chunk>());
    // Every slot can end up on the free list at once, so releasing never allocates.
    free_.reserve(chunks_.size() * kChunk);
    targets_.resize(chunks_.size() * kChunk);
}

}  // namespace engine
