#pragma once
// A text label drawn inside its object's rectangle. Shown while enabled. Labels let pointers pass
// through by default, so a caption never steals the tap meant for its button or the world.
#include <string>
#include <string_view>

#include "engine/render/render_list.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Text : public Graphic {
  public:
    Text() : Graphic(Color::Black(), false) {}

    const std::string& text() const { return text_; }
    // Reuses the label's storage, so updating a counter allocates nothing once it has held a
    // string as long.
    void SetText(std::string_view text) { text_.assign(text); }

    // Reference units.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign align) { alignment_ = align; }

    void Describe(UiDrawItem& item, float pixelsPerUnit) const override;

  private:
    std::string text_;
    float fontSize_ = 40;
    TextAlign alignment_ = TextAlign::Center;
};

}  // namespace engine
