#pragma once
// Storage for tween records. Records live in fixed-size chunks that never move, so a record
// stays addressable while callbacks create more tweens; released slots are reused first, so a
// game that keeps starting tweens stops allocating once the pool has grown to its peak.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_record.hpp"

namespace engine {

class TweenPool {
  public:
    // A fresh live record (its generation carries on from the slot's previous use).
    std::uint32_t Acquire();
    // Back to the free list; its callbacks are dropped now.
    void Release(std::uint32_t index);
    // Grows the storage so that `count` records fit without allocating later.
    void Reserve(std::size_t count);

    TweenRecord& record(std::uint32_t index) { return chunk(index).records[index % kChunk]; }
    const TweenRecord& record(std::uint32_t index) const {
        return chunks_[index / kChunk]->records[index % kChunk];
    }
    TweenHooks& hooks(std::uint32_t index) { return chunk(index).hooks[index % kChunk]; }
    // Every slot's target side by side (none for a free slot), so a search by target reads a
    // few bytes a slot instead of whole records. Kept equal to the record's own by SetTarget.
    const ObjectId* targets() const { return targets_.data(); }
    void SetTarget(std::uint32_t index, ObjectId target) {
        record(index).target = target;
        targets_[index] = target;
    }
    // Every slot ever handed out is below this index.
    std::uint32_t used() const { return used_; }
    // Records that fit without allocating.
    std::size_t capacity() const { return chunks_.size() * kChunk; }

  private:
    static constexpr std::uint32_t kChunk = 256;
    struct Chunk {
        TweenRecord records[kChunk];
        TweenHooks hooks[kChunk];
    };
    Chunk& chunk(std::uint32_t index) { return *chunks_[index / kChunk]; }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::uint32_t> free_;
    std::vector<ObjectId> targets_;
    std::uint32_t used_ = 0;
};

}  // namespace engine
