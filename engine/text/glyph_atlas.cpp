/*
 * Caches glyph bitmaps in one square page, packed left to right on shelves that stack downwards. A
 * miss in Get rasterises into a shared scratch bitmap, finds room, copies the rows in and widens
 * the dirty span for the next upload. Single glyphs are never evicted: Restart drops everything at
 * once, which also ends the references Get returned.
 */
#include "engine/text/glyph_atlas.hpp"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kPadding = 1;  // keeps neighbours out of each other's filtered edges

// The size fills the low 16 bits and the character sits above it: 'A' (0x41) at 20 pixels gives
// 0x410014.
std::uint64_t Key(char32_t c, int pixels) {
    return static_cast<std::uint64_t>(c) << 16 | static_cast<std::uint16_t>(pixels);
}

}  // namespace

GlyphAtlas::GlyphAtlas(const FontFace& font)
    : font_(font), pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {
    glyphs_.reserve(512);
}

const AtlasGlyph& GlyphAtlas::Get(char32_t c, int pixels) {
    pixels = std::clamp(pixels, 1, kSize / 4);
    const std::uint64_t key = Key(c, pixels);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;
    // Stored before room is found, so a glyph that does not fit is remembered as unplaced and not
    // rasterised again until a restart.
    AtlasGlyph& glyph = glyphs_[key];
    font_.Rasterise(c, static_cast<float>(pixels), scratch_);
    glyph.offsetX = static_cast<std::int16_t>(scratch_.offsetX);
    glyph.offsetY = static_cast<std::int16_t>(scratch_.offsetY);
    if (scratch_.width == 0) {
        glyph.placed = true;
        return glyph;
    }
    int x = 0, y = 0;
    if (!Place(scratch_.width, scratch_.height, x, y))
        return glyph;
    for (int row = 0; row < scratch_.height; ++row)
        std::memcpy(&pixels_[static_cast<std::size_t>((y + row) * kSize + x)],
                    &scratch_.coverage[static_cast<std::size_t>(row * scratch_.width)],
                    static_cast<std::size_t>(scratch_.width));
    glyph.x = static_cast<std::uint16_t>(x);
    glyph.y = static_cast<std::uint16_t>(y);
    glyph.width = static_cast<std::uint16_t>(scratch_.width);
    glyph.height = static_cast<std::uint16_t>(scratch_.height);
    glyph.placed = true;
    MarkDirty(y, y + scratch_.height);
    return glyph;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize)
        return false;
    // At shelfX_ 2040 a glyph 10 wide would end at 2051 with padding, past 2048, so it opens a new
    // shelf below the tallest glyph of this one.
    if (shelfX_ + width + kPadding > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > kSize)
        return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

void GlyphAtlas::MarkDirty(int top, int bottom) {
    // Equal bounds mean nothing is dirty; taking the minimum with them would wrongly pull in row
    // 0.
    if (dirtyTop_ == dirtyBottom_) {
        dirtyTop_ = top;
        dirtyBottom_ = bottom;
    } else {
        dirtyTop_ = std::min(dirtyTop_, top);
        dirtyBottom_ = std::max(dirtyBottom_, bottom);
    }
}

void GlyphAtlas::TrimIfFull(float fraction) {
    if (static_cast<float>(shelfY_ + shelfHeight_) > fraction * kSize)
        Restart();
}

void GlyphAtlas::Restart() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    // The whole page is uploaded again, so no old glyphs linger in the texture's gaps.
    MarkDirty(0, kSize);
    ++generation_;
}

}  // namespace engine
