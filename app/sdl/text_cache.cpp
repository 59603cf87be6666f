/*
 * Serves text labels as textures, looking each one up by text, pixel size and alignment and
 * rasterising it only on a miss. A miss takes a new slot, or empties the least recently used one,
 * before Render fills it. The cache owns its textures and its font; callers get only a copy of the
 * handle and the dimensions.
 */
#include "app/sdl/text_cache.hpp"

#include <algorithm>

namespace bb::sdl {
namespace {

int WrappedAlign(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontPath, std::size_t capacity)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)) {
    font_ = TTF_OpenFont(fontPath.c_str(), 16);
    fontSize_ = 16;
    // Entries never outgrow this reservation, so adding one moves no others.
    entries_.reserve(capacity_);
}

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures too.
TextCache::~TextCache() {
    for (Entry& e : entries_)
        if (e.image.texture)
            SDL_DestroyTexture(e.image.texture);
    if (font_)
        TTF_CloseFont(font_);
}

TextTexture TextCache::Get(std::string_view text, int pixelSize, engine::TextAlign align) {
    if (text.empty() || !font_)
        return {};
    pixelSize = std::max(pixelSize, 1);
    // Using one alignment for single lines stops the same label being stored up to three times.
    if (text.find('\n') == std::string_view::npos)
        align = engine::TextAlign::Center;  // one line reads the same whatever its alignment
    // Advances once per lookup, so no two entries share a lastUse and the oldest is unambiguous.
    ++clock_;
    for (Entry& e : entries_) {
        if (e.pixelSize == pixelSize && e.align == align && e.text == text) {
            e.lastUse = clock_;
            return e.image;
        }
    }
    Entry& slot = SlotForNewEntry();
    slot.text.assign(text);
    slot.pixelSize = pixelSize;
    slot.align = align;
    slot.lastUse = clock_;
    // A failed render is stored as an empty image too, so the label isn't tried again until its
    // entry is evicted.
    slot.image = Render(text, pixelSize, align);
    return slot.image;
}

TextCache::Entry& TextCache::SlotForNewEntry() {
    if (entries_.size() < capacity_)
        return entries_.emplace_back();
    Entry& oldest =
        *std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    if (oldest.image.texture)
        SDL_DestroyTexture(oldest.image.texture);
    oldest.image = {};
    return oldest;
}

TextTexture TextCache::Render(std::string_view text, int pixelSize, engine::TextAlign align) {
    ++renders_;
    // The font holds one size at a time; fontSize_ follows it only on success, so a failed change
    // is attempted again on the next render at that size.
    if (pixelSize != fontSize_ && TTF_SetFontSize(font_, pixelSize) == 0)
        fontSize_ = pixelSize;
    scratch_.assign(text);  // the font library wants a terminated string
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface;
    // Wrap width 0 breaks lines only at the newlines in the text.
    if (scratch_.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font_, WrappedAlign(align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font_, scratch_.c_str(), white, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font_, scratch_.c_str(), white);
    }
    if (!surface)
        return {};
    TextTexture out;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Read before the surface is freed.
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    if (!out.texture)
        return {};
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

}  // namespace bb::sdl
