/*
 * Finds colours by a linear search over the filled front of a fixed array, and mixes the drawn
 * colour from them. IndexOf() returns count_ for an absent name, which its callers test before
 * indexing. SetColor() overwrites or appends and never removes, so a property keeps its slot.
 */
#include "engine/render/material.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"

namespace engine {

std::size_t Material::IndexOf(std::string_view name) const {
    std::size_t i = 0;
    while (i < count_ && properties_[i].Name() != name)
        ++i;
    return i;
}

Color Material::GetColor(std::string_view name) const {
    std::size_t i = IndexOf(name);
    return i < count_ ? properties_[i].value : Color::White();
}

void Material::SetColor(std::string_view name, Color c) {
    if (std::size_t i = IndexOf(name); i < count_) {
        properties_[i].value = c;
        return;
    }
    // Reached only for a new name, so a full material still accepts changes to the properties it
    // has.
    if (name.empty() || name.size() > kMaxNameLength || count_ == kMaxProperties) {
        Log::Warning("Material: cannot add colour property '" + std::string(name) + "'");
        return;
    }
    Property& p = properties_[count_++];
    std::copy(name.begin(), name.end(), p.name.begin());
    p.length = static_cast<std::uint8_t>(name.size());
    p.value = c;
}

Color Material::color() const {
    // One walk over the few properties: this runs for every renderer every frame.
    const Property* main = nullptr;
    const Property* fallback = nullptr;
    const Property* flash = nullptr;
    for (std::size_t i = 0; i < count_; ++i) {
        const Property& p = properties_[i];
        const std::string_view name = p.Name();
        if (name == kMainColor)
            main = &p;
        else if (name == "_Color")
            fallback = &p;
        else if (name == kFlashColor)
            flash = &p;
    }
    Color base = main ? main->value : fallback ? fallback->value : Color::White();
    if (flash && flash->value.a > 0) {
        const Color f = flash->value;
        // Capped so an alpha above 1 cannot overshoot the flash colour. With alpha 0.25, a channel
        // of 0.2 and a flash of 1 give 0.2 + 0.8 * 0.25 = 0.4.
        const float k = std::min(f.a, 1.0f);
        base = {base.r + (f.r - base.r) * k, base.g + (f.g - base.g) * k,
                base.b + (f.b - base.b) * k, base.a};
    }
    return base;
}

}  // namespace engine
