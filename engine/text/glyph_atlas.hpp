#pragma once
// One texture's worth of rasterised glyphs, each at the whole-pixel size it is drawn at, so text
// is as sharp as the font at any device pixel ratio. Glyphs are added the first time a label
// needs them; the renderer uploads the rows that changed. When the atlas is full it starts over
// (the next frame rasterises what it draws again).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/font_face.hpp"

namespace engine {

struct AtlasGlyph {
    std::uint16_t x = 0, y = 0, width = 0, height = 0;  // in the atlas; empty for spaces
    std::int16_t offsetX = 0, offsetY = 0;              // as in GlyphBitmap
    bool placed = false;                                // false: did not fit
};

class GlyphAtlas {
  public:
    static constexpr int kSize = 2048;

    explicit GlyphAtlas(const FontFace& font);

    // The glyph at this pixel size, rasterised on first use.
    const AtlasGlyph& Get(char32_t c, int pixels);

    const FontFace& font() const { return font_; }
    const std::uint8_t* pixels() const { return pixels_.data(); }
    // Rows changed since the last MarkUploaded: [dirtyTop, dirtyBottom); empty when equal.
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    void MarkUploaded() { dirtyTop_ = dirtyBottom_ = 0; }
    // Counts restarts: a renderer that drew glyphs of an earlier generation lays them out again.
    std::uint32_t generation() const { return generation_; }
    std::size_t glyphCount() const { return glyphs_.size(); }
    // Starts over when more than `fraction` of the rows are in use, between frames.
    void TrimIfFull(float fraction = 0.9f);

  private:
    void Restart();
    bool Place(int width, int height, int& x, int& y);
    void MarkDirty(int top, int bottom);

    const FontFace& font_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    GlyphBitmap scratch_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
