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
    Color base = HasProperty(kMainColor) ? GetColor(kMainColor) : GetColor("_Color");
    if (std::size_t i = IndexOf(kFlashColor); i < count_ && properties_[i].value.a > 0) {
        const Color flash = properties_[i].value;
        const float k = std::min(flash.a, 1.0f);
        base = {base.r + (flash.r - base.r) * k, base.g + (flash.g - base.g) * k,
                base.b + (flash.b - base.b) * k, base.a};
    }
    return base;
}

}  // namespace engine
