#pragma once
// Draws the engine's render list for one frame into the game's viewport of the window: the
// bars around the viewport, the world's shapes far to near, then the interface back to front.
#include <SDL.h>

#include <vector>

#include "app/sdl/geometry_batch.hpp"
#include "app/sdl/text_cache.hpp"
#include "app/sdl/viewport.hpp"
#include "engine/render/render_list.hpp"

namespace bb::sdl {

// A dark neutral that frames the game without competing with it.
inline constexpr SDL_Color kLetterboxColor{16, 17, 20, 255};

SDL_Color ToSdlColor(engine::Color color, float shade = 1.0f);

class RenderListPainter {
  public:
    RenderListPainter(SDL_Renderer* renderer, TextCache& text);

    // Leaves the drawing in the renderer; the caller presents it.
    void Draw(const engine::RenderList& list, const Viewport& viewport);

  private:
    void DrawWorldItem(const engine::WorldDrawItem& item);
    void DrawUiItem(const engine::UiDrawItem& item);
    void DrawText(const engine::UiDrawItem& item);

    SDL_Renderer* renderer_;
    TextCache& text_;
    GeometryBatch batch_;
    std::vector<engine::Vec2> outline_;
    std::vector<engine::Vec2> scratch_;
    engine::Vec2 origin_;
};

}  // namespace bb::sdl
