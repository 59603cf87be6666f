#include "engine/ui/image.hpp"

#include <cstdlib>

#include "engine/render/render_list.hpp"

namespace engine {
namespace {

// A sprite named "#rrggbb" or "#rrggbbaa" is a flat colour: games without image assets name
// their flat button faces this way, and tints multiply into it like into any sprite.
bool FlatColour(std::string_view name, Color& out) {
    if (name.size() != 7 && name.size() != 9)
        return false;
    if (name[0] != '#')
        return false;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i + 1 < name.size(); i += 2) {
        char digits[3] = {name[i + 1], name[i + 2], 0};
        char* end = nullptr;
        long v = std::strtol(digits, &end, 16);
        if (end != digits + 2)
            return false;
        c[i / 2] = static_cast<float>(v) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace

void Image::Describe(UiDrawItem& item, float pixelsPerUnit) const {
    Color flat;
    if (FlatColour(sprite_, flat)) {
        item.shape = UiShape::Rect;
        item.sprite.clear();
        item.color = {item.color.r * flat.r, item.color.g * flat.g, item.color.b * flat.b,
                      item.color.a * flat.a};
    } else {
        item.shape = sprite_.empty() ? UiShape::Rect : UiShape::Image;
        item.sprite.assign(sprite_);
    }
    item.fillAmount = fillAmount_;
    item.cornerRadius = cornerRadius_ * pixelsPerUnit;
}

}  // namespace engine
