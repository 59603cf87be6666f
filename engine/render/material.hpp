#pragma once
// A renderer's surface: a small set of named colour properties ("_MainColor", "_Color", ...).
// Kept in a fixed-capacity inline array so setting or reading a colour every frame (tweens do)
// never touches the heap.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

class Material {
  public:
    static constexpr std::size_t kMaxProperties = 8;
    static constexpr std::size_t kMaxNameLength = 23;
    // The property renderers draw with when nothing else is named.
    static constexpr std::string_view kMainColor = "_MainColor";
    // A brief light over the surface (a hit's flash): its colour, mixed in by its alpha.
    static constexpr std::string_view kFlashColor = "_FlashColor";

    Material() = default;
    explicit Material(Color mainColor) { SetColor(kMainColor, mainColor); }

    // The named colour, or white when the material has no such property (as an unset
    // surface looks).
    Color GetColor(std::string_view name) const;
    // Adds the property if new; logs and ignores names that do not fit or a full material.
    void SetColor(std::string_view name, Color c);
    bool HasProperty(std::string_view name) const { return IndexOf(name) < count_; }
    std::size_t propertyCount() const { return count_; }

    // The colour drawn: "_MainColor", else "_Color", else white; lit towards "_FlashColor" by
    // its alpha (the drawn alpha is kept).
    Color color() const;

  private:
    struct Property {
        std::array<char, kMaxNameLength + 1> name{};
        std::uint8_t length = 0;
        Color value;
        std::string_view Name() const { return {name.data(), length}; }
    };
    // Index of the named property, or count_ when absent.
    std::size_t IndexOf(std::string_view name) const;

    std::array<Property, kMaxProperties> properties_{};
    std::uint8_t count_ = 0;
};

}  // namespace engine
