#pragma once
// A set of pair keys for one step's questions ("was this pair touching before?"): filled, asked,
// then emptied at once by moving to a new stamp, so emptying costs nothing. Open addressing with
// linear probing over a table kept at least twice the size of its contents; the table is kept,
// so once it has grown the set allocates nothing.
#include <cstdint>
#include <vector>

namespace engine {

class PairSet {
  public:
    // Empties the set and makes room for `count` keys; until the next reset, at most that many
    // may be inserted.
    void Reset(std::size_t count);
    void Insert(std::uint64_t key);
    bool Contains(std::uint64_t key) const;

  private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t stamp = 0;  // the slot holds a key of this set while it equals stamp_
    };
    std::size_t Home(std::uint64_t key) const {
        // Fibonacci hashing: the top bits of the product spread neighbouring keys apart.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 0;
    int shift_ = 64;
};

}  // namespace engine
