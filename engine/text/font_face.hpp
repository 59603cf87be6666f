#pragma once
// One TrueType font held in memory, measured and rasterised by the same code on every target,
// so a label is as wide in the browser as in the window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;  // from the pen position to the bitmap's left edge
    int offsetY = 0;  // from the baseline to the bitmap's top edge (negative: above it)
    std::vector<std::uint8_t> coverage;  // width * height, row by row
};

class FontFace {
  public:
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Takes the bytes of a TrueType file; false with `error` set when they are not one.
    bool Load(std::vector<std::uint8_t> bytes, std::string& error);
    bool loaded() const { return loaded_; }

    // Vertical metrics at a size of `pixels` per em.
    float Ascent(float pixels) const;
    float LineHeight(float pixels) const;
    // Horizontal advance of a character and the kerning to the next one.
    float Advance(char32_t c, float pixels) const;
    float Kerning(char32_t left, char32_t right, float pixels) const;
    bool HasGlyph(char32_t c) const;
    // The character's coverage at this size (empty for spaces). Reuses `out`'s buffer.
    void Rasterise(char32_t c, float pixels, GlyphBitmap& out) const;

  private:
    float Scale(float pixels) const;
    int GlyphIndex(char32_t c) const;

    struct Info;
    std::unique_ptr<Info> info_;
    std::vector<std::uint8_t> bytes_;
    bool loaded_ = false;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine
