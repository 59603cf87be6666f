#pragma once
// The browser front end: runs the world once per animation frame on the page's clock, draws
// each frame's render list with WebGL 2 on the full-page canvas (portrait 9:16, letterboxed, at
// the device's pixel density), feeds touches, the mouse and keys to the engine, and pauses while
// the page is hidden. A lost WebGL context costs only pictures: the game runs on and draws again
// once the browser gives the context back. Never blocks: the browser calls Frame() and gets
// control back at once.
#include <emscripten/html5.h>

#include <string>

#include "app/gl/gl_renderer.hpp"
#include "app/sdl/viewport.hpp"
#include "app/web/frame_clock.hpp"
#include "app/web/frame_report.hpp"
#include "app/web/pointer_input.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_list.hpp"

namespace bb::web {

class WebFrontEnd {
  public:
    // The render list is read after every tick; whoever fills it rebuilds it in place.
    WebFrontEnd(engine::World& world, const engine::RenderList& renderList);
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    // Hands the loop to the browser and returns; false (with the reason shown on the page) when
    // the page cannot draw the game. The front end must live for the page's life.
    bool Run(const std::string& fontPath);

  private:
    static EM_BOOL AnimationFrame(double timeMs, void* self);
    static void VisibilityThunk(void* self, int hidden);
    static void HandOverThunk(void* self);
    static EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnContextLost(int eventType, const void* reserved, void* self);
    static EM_BOOL OnContextRestored(int eventType, const void* reserved, void* self);

    bool StartDrawing(std::string& error);
    void Frame();
    void FitCanvas();
    void FollowTargetFrameRate();
    // Hands the pointer reports so far to the engine, which queues them for its next frame.
    void DeliverInput();
    void SetHidden(bool hidden);
    // A touch device held sideways: the page shows its prompt over the game, which stands
    // still until the phone is upright again and then opens its pause screen.
    void SetSideways(bool sideways);
    // Ticks stop while the page is hidden or the phone is sideways.
    void FollowPause();
    void RequestSave();
    // Another tab plays from now on: save, then never tick or write again.
    void HandOver();
    engine::Vec2 ToScreen(long cssX, long cssY) const;

    engine::World& world_;
    engine::InputSystem& input_;
    const engine::RenderList& renderList_;
    engine::FontFace font_;
    engine::GlyphAtlas atlas_{font_};
    gl::GlRenderer renderer_{atlas_};
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    bool contextLost_ = false;
    int restores_ = 0;
    FrameReport report_;
    FrameClock clock_;
    PointerInput pointers_;
    sdl::Viewport viewport_;
    double pixelRatio_ = 1;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    int refreshesPerFrame_ = 1;  // animation frames each game frame lasts (target frame rate)
    int refreshesWaited_ = 0;
    bool stopped_ = false;  // the loop ends at the next animation frame
    int saveCount_ = 0;
    bool handedOver_ = false;
    bool hidden_ = false;
    bool sideways_ = false;
};

}  // namespace bb::web
