/*
 * Copies the label's text and style into a draw item, converting its font size to pixels.
 */
#include "engine/ui/text.hpp"

namespace engine {

void Text::Describe(UiDrawItem& item, float pixelsPerUnit) const {
    item.shape = UiShape::Text;
    item.text.assign(text_);
    item.fontSize = fontSize_ * pixelsPerUnit;
    item.align = alignment_;
}

}  // namespace engine
