#pragma once
// A sprite, or a plain colour when no sprite is named, tinted by its colour. Fill amount crops it
// horizontally from the left (progress bars); a corner radius rounds it (buttons). A raycast
// target by default.
#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"

namespace engine {

class Image : public Graphic {
  public:
    Image() : Graphic(Color::White(), true) {}

    const std::string& sprite() const { return sprite_; }
    // Empty for a plain colour; "#rrggbb" or "#rrggbbaa" names a flat colour sprite.
    void SetSprite(std::string_view name) { sprite_.assign(name); }

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    // Reference units.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius < 0 ? 0 : radius; }

    void Describe(UiDrawItem& item, float pixelsPerUnit) const override;

  private:
    std::string sprite_;
    float fillAmount_ = 1;
    float cornerRadius_ = 0;
};

}  // namespace engine
