/*
 * Measures and rasterises one TrueType font through a private copy of stb_truetype. Load must
 * succeed first; until then metrics are zero and bitmaps come out empty. Vertical metrics stay in
 * font units and are multiplied by Scale on each request, so one loaded font serves any pixel
 * size.
 */
#include "engine/text/font_face.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wcast-qual"
#endif
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

struct FontFace::Info {
    // Points into bytes_ instead of copying it, so those bytes must stay unchanged while the font
    // is in use.
    stbtt_fontinfo font{};
};

FontFace::FontFace() : info_(std::make_unique<Info>()) {}
// Defined where Info is complete, since unique_ptr could not delete it otherwise.
FontFace::~FontFace() = default;

bool FontFace::Load(std::vector<std::uint8_t> bytes, std::string& error) {
    // Cleared first, so a failed load also retires the font held before.
    loaded_ = false;
    bytes_ = std::move(bytes);
    // An empty buffer takes the failure path before stb reads from it.
    const int offset = bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info_->font, bytes_.data(), offset)) {
        error = "not a TrueType font";
        return false;
    }
    stbtt_GetFontVMetrics(&info_->font, &ascent_, &descent_, &lineGap_);
    loaded_ = true;
    return true;
}

float FontFace::Scale(float pixels) const {
    return loaded_ ? stbtt_ScaleForMappingEmToPixels(&info_->font, pixels) : 0.0f;
}

int FontFace::GlyphIndex(char32_t c) const {
    return loaded_ ? stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c)) : 0;
}

float FontFace::Ascent(float pixels) const {
    return static_cast<float>(ascent_) * Scale(pixels);
}

float FontFace::LineHeight(float pixels) const {
    // Descent is normally negative, so subtracting it adds height: 800, -200 and a gap of 100 at
    // 1000 units per em give 22 pixels at size 20.
    return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(pixels);
}

bool FontFace::HasGlyph(char32_t c) const {
    // Index 0 is the font's missing-glyph shape, which Advance and Rasterise still use for such
    // characters.
    return GlyphIndex(c) != 0;
}

float FontFace::Advance(char32_t c, float pixels) const {
    if (!loaded_)
        return 0;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, GlyphIndex(c), &advance, &bearing);
    return static_cast<float>(advance) * Scale(pixels);
}

float FontFace::Kerning(char32_t left, char32_t right, float pixels) const {
    if (!loaded_)
        return 0;
    return static_cast<float>(
               stbtt_GetGlyphKernAdvance(&info_->font, GlyphIndex(left), GlyphIndex(right))) *
           Scale(pixels);
}

void FontFace::Rasterise(char32_t c, float pixels, GlyphBitmap& out) const {
    out.width = out.height = out.offsetX = out.offsetY = 0;
    out.coverage.clear();
    if (!loaded_)
        return;
    const int glyph = GlyphIndex(c);
    const float scale = Scale(pixels);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0)
        return;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.offsetX = x0;
    out.offsetY = y0;
    out.coverage.assign(static_cast<std::size_t>(out.width * out.height), 0);
    stbtt_MakeGlyphBitmap(&info_->font, out.coverage.data(), out.width, out.height, out.width,
                          scale, scale, glyph);
}

}  // namespace engine
