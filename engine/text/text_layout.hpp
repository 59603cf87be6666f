#pragma once
// Lays labels out in C++: lines split at '\n', each aligned in the label's box, the block
// centred vertically, glyphs on whole pixels. A label wider than its box is set at the size that
// fits rather than spilling over its neighbours. Both front ends draw what this measures.
#include <string_view>
#include <vector>

#include "engine/render/render_list.hpp"
#include "engine/text/font_face.hpp"
#include "engine/text/glyph_atlas.hpp"

namespace engine {

struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // draw space
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas, 0..1
};

class TextLayout {
  public:
    TextLayout(const FontFace& font, GlyphAtlas& atlas) : font_(font), atlas_(atlas) {}

    // Appends the label's glyphs; returns the whole-pixel size it was set at (0: nothing drawn).
    int Layout(const UiDrawItem& item, std::vector<GlyphQuad>& out);
    // Width of the widest line at this size.
    float Measure(std::string_view text, int pixels) const;
    float LineHeight(int pixels) const { return font_.LineHeight(static_cast<float>(pixels)); }

  private:
    float LineWidth(std::string_view line, int pixels) const;

    const FontFace& font_;
    GlyphAtlas& atlas_;
};

// The next character of UTF-8 text at `at`, which moves past it; bad bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

}  // namespace engine
