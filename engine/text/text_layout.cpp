/*
 * Turns a UTF-8 label into textured quads. Layout measures the widest line, shrinks the size if
 * the box is too narrow, counts lines to centre the block, then walks the text again to fetch
 * glyphs from the atlas and emit quads. Measuring and drawing share the same decoding, kerning and
 * advances, so alignment matches what is drawn.
 */
#include "engine/text/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls back at least once, even for empty text, and a trailing newline yields an empty last line
// that counts towards the height.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        each(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

}  // namespace

// Needs `at` inside the text and moves it at least one byte, so callers' loops end. A byte that
// breaks a sequence is not consumed: E2 82 followed by 'A' reads as U+FFFD, then 'A'.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (extra < 0 || lead >= 0xF8)
        return kReplacement;
    // Keeps the lead byte's payload bits: for C3 A9 the mask is 0x1F, leaving 3, and the next byte
    // makes it 0xE9.
    char32_t c = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80)
            return kReplacement;
        c = c << 6 | (byte(at++) & 0x3F);
    }
    return c > 0x10FFFF ? kReplacement : c;
}

float TextLayout::LineWidth(std::string_view line, int pixels) const {
    const float size = static_cast<float>(pixels);
    float width = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < line.size();) {
        const char32_t c = NextCodepoint(line, at);
        if (previous)
            width += font_.Kerning(previous, c, size);
        width += font_.Advance(c, size);
        previous = c;
    }
    return width;
}

float TextLayout::Measure(std::string_view text, int pixels) const {
    float widest = 0;
    ForEachLine(text,
                [&](std::string_view line) { widest = std::max(widest, LineWidth(line, pixels)); });
    return widest;
}

int TextLayout::Layout(const UiDrawItem& item, std::vector<GlyphQuad>& out) {
    if (item.text.empty() || !font_.loaded() || !(item.fontSize > 0))
        return 0;
    // The 512 cap equals the atlas's own clamp, so glyphs are rasterised at the size measured
    // here.
    int pixels = std::max(1, static_cast<int>(std::lround(std::min(item.fontSize, 512.0f))));
    const float natural = Measure(item.text, pixels);
    if (item.size.x > 0 && natural > item.size.x)
        pixels = std::max(1, static_cast<int>(static_cast<float>(pixels) * item.size.x / natural));
    const float size = static_cast<float>(pixels);

    int lines = 0;
    ForEachLine(item.text, [&](std::string_view) { ++lines; });
    const float lineHeight = font_.LineHeight(size);
    const float top =
        item.position.y + 0.5f * (item.size.y - lineHeight * static_cast<float>(lines));
    float baseline = std::round(top + font_.Ascent(size));
    constexpr float kTexel = 1.0f / GlyphAtlas::kSize;

    ForEachLine(item.text, [&](std::string_view line) {
        float pen = item.position.x;
        if (item.align != TextAlign::Left) {
            const float spare = item.size.x - LineWidth(line, pixels);
            pen += item.align == TextAlign::Center ? 0.5f * spare : spare;
        }
        pen = std::round(pen);
        char32_t previous = 0;
        for (std::size_t at = 0; at < line.size();) {
            const char32_t c = NextCodepoint(line, at);
            if (previous)
                pen += font_.Kerning(previous, c, size);
            const AtlasGlyph& g = atlas_.Get(c, pixels);
            if (g.placed && g.width > 0) {
                GlyphQuad& q = out.emplace_back();
                // Only the quad is rounded; the pen keeps its fraction, so rounding errors do not
                // add up along the line.
                q.x0 = std::round(pen) + g.offsetX;
                q.y0 = baseline + g.offsetY;
                q.x1 = q.x0 + g.width;
                q.y1 = q.y0 + g.height;
                q.u0 = g.x * kTexel;
                q.v0 = g.y * kTexel;
                q.u1 = (g.x + g.width) * kTexel;
                q.v1 = (g.y + g.height) * kTexel;
            }
            // Advances for spaces and unplaced glyphs too, keeping the rest of the line where it
            // was measured.
            pen += font_.Advance(c, size);
            previous = c;
        }
        // Whole steps keep every later baseline on a pixel row.
        baseline += std::round(lineHeight);
    });
    return pixels;
}

}  // namespace engine
