#pragma once
// A set of layers (0..31) as one bit per layer, as ray casts take it. A plain integer such as
// `1 << 8` converts implicitly, so authored masks can stay numbers.
#include <cstdint>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Nothing() { return {}; }
    // The mask of one layer; a layer outside 0..31 gives the empty mask.
    static constexpr LayerMask Layer(int layer) {
        return IsLayer(layer) ? LayerMask{1u << layer} : LayerMask{};
    }

    constexpr bool Contains(int layer) const { return IsLayer(layer) && ((value >> layer) & 1u); }
    constexpr LayerMask operator|(LayerMask other) const { return {value | other.value}; }
    constexpr bool operator==(const LayerMask&) const = default;

  private:
    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
};

}  // namespace engine
