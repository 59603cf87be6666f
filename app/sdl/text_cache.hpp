#pragma once
// Rendered labels kept as textures, so a steady frame draws text without rasterising it again.
// Labels are rendered in white and tinted when drawn, so a colour change (fades, flashes) reuses
// the same texture. The least recently used entry makes room when the cache is full.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/render_list.hpp"

namespace bb::sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    static constexpr std::size_t kDefaultCapacity = 256;

    // The font file must open (see FindFont); a font that fails leaves every lookup empty.
    TextCache(SDL_Renderer* renderer, const std::string& fontPath,
              std::size_t capacity = kDefaultCapacity);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The label at this pixel size; lines of a multi-line label are aligned as asked. The
    // texture is empty for empty text or when rendering fails. Valid until the next Get.
    TextTexture Get(std::string_view text, int pixelSize, engine::TextAlign align);

    std::size_t size() const { return entries_.size(); }
    // How many labels were rasterised so far (misses), to show that steady frames reuse them.
    std::uint64_t renders() const { return renders_; }

  private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        engine::TextAlign align = engine::TextAlign::Center;
        TextTexture image;
        std::uint64_t lastUse = 0;
    };

    TextTexture Render(std::string_view text, int pixelSize, engine::TextAlign align);
    Entry& SlotForNewEntry();

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::size_t capacity_;
    std::vector<Entry> entries_;
    std::string scratch_;
    std::uint64_t clock_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace bb::sdl
