/*
 * Paints one render list in a fixed order: the letterbox colour, the viewport's background, the
 * world items, then the interface items, clipped to the viewport. Shapes are turned into outlines
 * in the shared outline_ buffer and queued in batch_, while labels are copied to the renderer at
 * once. The batch is therefore flushed before each label and once more at the end of Draw. Item
 * positions are relative to the viewport, and origin_, set at the start of Draw, shifts them into
 * output pixels.
 */
#include "app/sdl/render_list_painter.hpp"

#include <algorithm>
#include <cmath>

#include "app/sdl/shape_outline.hpp"

namespace bb::sdl {
namespace {

Uint8 ToByte(float v) {
    // Clamping comes first because a value outside 0..1 would not fit a byte after scaling. 0.5
    // becomes 127.5, which rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SDL_Color ToSdlColor(engine::Color color, float shade) {
    const float s = std::clamp(shade, 0.0f, 1.0f);
    // Shade darkens the colour channels only, so a shaded item keeps its opacity.
    return {ToByte(color.r * s), ToByte(color.g * s), ToByte(color.b * s), ToByte(color.a)};
}

RenderListPainter::RenderListPainter(SDL_Renderer* renderer, TextCache& text)
    : renderer_(renderer), text_(text) {}

void RenderListPainter::Draw(const engine::RenderList& list, const Viewport& viewport) {
    origin_ = {static_cast<float>(viewport.x), static_cast<float>(viewport.y)};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b, 255);
    SDL_RenderClear(renderer_);

    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    const SDL_Color clear = ToSdlColor(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, &area);

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, &area);
    for (const engine::WorldDrawItem& item : list.world)
        DrawWorldItem(item);
    // Entries of list.ui from uiCount on are not drawn, and a count larger than the vector is cut
    // to its size.
    const std::size_t uiCount = std::min(list.uiCount, list.ui.size());
    for (std::size_t i = 0; i < uiCount; ++i)
        DrawUiItem(list.ui[i]);
    // Shapes queued after the last label are still waiting here. They must be drawn before the
    // clip is lifted, or they could spill onto the bars.
    batch_.Flush(renderer_);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderListPainter::DrawWorldItem(const engine::WorldDrawItem& item) {
    const SDL_Color color = ToSdlColor(item.color, item.shade);
    if (item.shape == engine::WorldShape::Sphere) {
        CircleOutline(item.center + origin_, item.radius, outline_);
    } else {
        outline_.clear();
        // The count is held to the size of the points array. With zero or fewer points the outline
        // stays empty and FillConvex skips it.
        const int count = std::min<int>(item.pointCount, static_cast<int>(std::size(item.points)));
        for (int i = 0; i < count; ++i)
            outline_.push_back(item.points[i] + origin_);
    }
    batch_.FillConvex(outline_, color);
}

void RenderListPainter::DrawUiItem(const engine::UiDrawItem& item) {
    if (item.color.a <= 0.0f)
        return;
    if (item.shape == engine::UiShape::Text) {
        DrawText(item);
        return;
    }
    // There are no image assets: an image (or plain panel) is its colour in its shape, cut to
    // its fill.
    const float width = item.size.x * std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (width <= 0.0f || item.size.y <= 0.0f)
        return;
    // The outline is built at full size and cut afterwards, so a partial fill keeps its left
    // corners: a 200-pixel panel filled to 0.25 is cut 50 pixels from its left edge.
    RoundedRectOutline(item.position + origin_, item.size, item.cornerRadius, outline_);
    if (width < item.size.x)
        ClipToMaxX(outline_, origin_.x + item.position.x + width, scratch_);
    batch_.FillConvex(outline_, ToSdlColor(item.color));
}

void RenderListPainter::DrawText(const engine::UiDrawItem& item) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(item.fontSize)));
    TextTexture image = text_.Get(item.text, pixelSize, item.align);
    // A label wider than its box is set smaller rather than spilling over its neighbours.
    if (image.texture && item.size.x > 0 && image.width > item.size.x) {
        // Width is taken to grow in proportion to font size: a label 300 wide at size 30 in a box
        // of 200 is fetched again at size 20.
        const int fitted = static_cast<int>(pixelSize * item.size.x / image.width);
        image = text_.Get(item.text, std::max(fitted, 1), item.align);
    }
    if (!image.texture)
        return;
    float x = item.position.x;
    if (item.align == engine::TextAlign::Center)
        x += 0.5f * (item.size.x - image.width);
    else if (item.align == engine::TextAlign::Right)
        x += item.size.x - image.width;
    const float y = item.position.y + 0.5f * (item.size.y - image.height);
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    const SDL_Rect dest{static_cast<int>(std::lround(origin_.x + x)),
                        static_cast<int>(std::lround(origin_.y + y)), image.width, image.height};
    const SDL_Color color = ToSdlColor(item.color);
    batch_.Flush(renderer_);  // keep draw order: shapes queued so far go under this label
    // The text cache is not told the colour, so the tint is set on the texture before each copy.
    SDL_SetTextureColorMod(image.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(image.texture, color.a);
    SDL_RenderCopy(renderer_, image.texture, nullptr, &dest);
}

}  // namespace bb::sdl
