#include "app/web/web_front_end.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "app/gl/font_file.hpp"
#include "app/web/key_map.hpp"
#include "app/web/multisample_policy.hpp"
#include "app/web/one_tab.hpp"
#include "app/web/page_bindings.hpp"
#include "engine/audio/audio_system.hpp"

namespace bb::web {
namespace {

constexpr const char* kCanvas = "#canvas";

PointerAction ActionFor(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            return PointerAction::Down;
        case EMSCRIPTEN_EVENT_TOUCHEND:
        case EMSCRIPTEN_EVENT_MOUSEUP:
            return PointerAction::Up;
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            return PointerAction::Cancel;
        default:
            return PointerAction::Move;
    }
}

}  // namespace

WebFrontEnd::WebFrontEnd(engine::World& world, const engine::RenderList& renderList)
    : world_(world), input_(world.Use<engine::InputSystem>()), renderList_(renderList) {}

bool WebFrontEnd::StartDrawing(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    // Chosen for the screen the page opens on: a context keeps its multisampling for life.
    attributes.antialias =
        WantsMultisampling(emscripten_get_device_pixel_ratio(), bb_page_wants_multisampling() != 0)
            ? EM_TRUE
            : EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0) {
        error = "This browser cannot show the game: it offers no WebGL 2.";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    // Each ask stalls the frame until the GPU process has caught up: about every 10 s.
    renderer_.SetErrorCheckFrames(600);
    if (!renderer_.Start(error)) {
        error = "This browser cannot show the game: " + error;
        return false;
    }
    return true;
}

bool WebFrontEnd::Run(const std::string& fontPath) {
    std::string error;
    if (!gl::LoadFontFile(fontPath, font_, error) || !StartDrawing(error)) {
        bb_show_error(error.c_str());
        return false;
    }
    emscripten_set_webglcontextlost_callback(kCanvas, this, true, OnContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, true, OnContextRestored);
    // Handled touches are not turned into scrolling, zooming or emulated mouse events.
    emscripten_set_touchstart_callback(kCanvas, this, true, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, true, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, true, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, true, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, true, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, this, true, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
    bb_watch_page_visibility(VisibilityThunk, this);
    bb_on_hand_over(HandOverThunk, this);
    FitCanvas();
    bb_report_state(0, saveCount_);
    // Driven by the browser's animation frames, straight from the page's own loop (emscripten's
    // main loop would bring a runtime of its own into the page's script); returns now.
    emscripten_request_animation_frame_loop(AnimationFrame, this);
    return true;
}

// Returning true keeps the browser's default away, which is what lets it restore the context.
EM_BOOL WebFrontEnd::OnContextLost(int, const void*, void* self) {
    auto& front = *static_cast<WebFrontEnd*>(self);
    front.contextLost_ = true;
    front.renderer_.Forget();
    bb_report_context(0, front.restores_);
    return EM_TRUE;
}

EM_BOOL WebFrontEnd::OnContextRestored(int, const void*, void* self) {
    auto& front = *static_cast<WebFrontEnd*>(self);
    emscripten_webgl_make_context_current(front.context_);
    std::string error;
    if (!front.renderer_.Start(error)) {
        bb_show_error(("The game cannot draw again: " + error).c_str());
        return EM_TRUE;
    }
    front.contextLost_ = false;
    ++front.restores_;
    bb_report_context(1, front.restores_);
    return EM_TRUE;
}

// Every animation frame; a game frame every `refreshesPerFrame_` of them. False ends the loop.
EM_BOOL WebFrontEnd::AnimationFrame(double, void* self) {
    auto& front = *static_cast<WebFrontEnd*>(self);
    if (front.stopped_)
        return EM_FALSE;
    if (++front.refreshesWaited_ < front.refreshesPerFrame_)
        return EM_TRUE;
    front.refreshesWaited_ = 0;
    front.Frame();
    return front.stopped_ ? EM_FALSE : EM_TRUE;
}

void WebFrontEnd::VisibilityThunk(void* self, int hidden) {
    static_cast<WebFrontEnd*>(self)->SetHidden(hidden != 0);
}

void WebFrontEnd::HandOverThunk(void* self) {
    static_cast<WebFrontEnd*>(self)->HandOver();
}

EM_BOOL WebFrontEnd::OnTouch(int eventType, const EmscriptenTouchEvent* event, void* self) {
    auto& front = *static_cast<WebFrontEnd*>(self);
    const PointerAction action = ActionFor(eventType);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged)
            front.pointers_.Touch(touch.identifier, action,
                                  front.ToScreen(touch.targetX, touch.targetY));
    }
    front.DeliverInput();
    return EM_TRUE;
}

EM_BOOL WebFrontEnd::OnMouse(int eventType, const EmscriptenMouseEvent* event, void* self) {
    auto& front = *static_cast<WebFrontEnd*>(self);
    front.pointers_.Mouse(event->button, ActionFor(eventType),
                          front.ToScreen(event->targetX, event->targetY));
    front.DeliverInput();
    return EM_TRUE;
}

// Keys are left to the browser as well (its own shortcuts keep working).
EM_BOOL WebFrontEnd::OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* self) {
    auto& front = *static_cast<WebFrontEnd*>(self);
    const std::optional<engine::Key> key = KeyForName(event->key);
    if (!key || event->repeat)
        return EM_FALSE;
    if (eventType == EMSCRIPTEN_EVENT_KEYDOWN)
        front.input_.KeyDown(*key);
    else
        front.input_.KeyUp(*key);
    return EM_FALSE;
}

void WebFrontEnd::Frame() {
    FitCanvas();
    FollowTargetFrameRate();
    const std::optional<double> frameSeconds = clock_.Next(emscripten_get_now());
    if (!frameSeconds)
        return;
    world_.Tick(*frameSeconds);
    if (!contextLost_) {
        emscripten_webgl_make_context_current(context_);
        renderer_.Draw(renderList_, viewport_, canvasWidth_, canvasHeight_);
    }
    report_.Collect(renderList_);
    const std::string& labels = report_.labels();
    bb_report_frame(viewport_.x, viewport_.y, viewport_.width, viewport_.height,
                    static_cast<int>(renderList_.instances.size()),
                    static_cast<int>(std::min(renderList_.uiCount, renderList_.ui.size())),
                    static_cast<int>(renderer_.stats().drawCalls), labels.data(), labels.size(),
                    static_cast<double>(world_.time().frameCount()));
    if (world_.application().QuitRequested()) {
        RequestSave();
        stopped_ = true;
    }
}

// The canvas fills the page in CSS pixels; its backing store gets one pixel per device pixel so
// shapes and text stay sharp on high-density screens. Checked every frame, which also follows
// rotation, window resizing and browser zoom, with the page's safe-area insets and whether it is a
// touch device held sideways.
void WebFrontEnd::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    pixelRatio_ = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(cssWidth * pixelRatio_));
    const int height = static_cast<int>(std::lround(cssHeight * pixelRatio_));
    if (width != canvasWidth_ || height != canvasHeight_) {
        canvasWidth_ = width;
        canvasHeight_ = height;
        emscripten_set_canvas_element_size(kCanvas, width, height);
    }
    viewport_ = sdl::FitViewport(canvasWidth_, canvasHeight_);
    world_.screen().SetSize(viewport_.width, viewport_.height);
    float layout[5] = {};
    bb_page_layout(layout);
    const auto px = [&](float css) { return static_cast<float>(css * pixelRatio_); };
    world_.screen().SetSafeInsets({px(layout[0]), px(layout[1]), px(layout[2]), px(layout[3])});
    SetSideways(layout[4] != 0);
}

void WebFrontEnd::FollowTargetFrameRate() {
    refreshesPerFrame_ = RefreshesPerFrame(world_.application().targetFrameRate());
}

void WebFrontEnd::DeliverInput() {
    for (const PointerEvent& event : pointers_.pending()) {
        switch (event.action) {
            case PointerAction::Down:
                input_.PointerDown(event.fingerId, event.position);
                break;
            case PointerAction::Move:
                input_.PointerMove(event.fingerId, event.position);
                break;
            case PointerAction::Up:
                input_.PointerUp(event.fingerId, event.position);
                break;
            case PointerAction::Cancel:
                input_.PointerCancel(event.fingerId);
                break;
        }
        bb_report_pointer(static_cast<int>(event.kind), static_cast<int>(event.action),
                          event.fingerId, event.position.x, event.position.y);
    }
    pointers_.Clear();
}

void WebFrontEnd::SetHidden(bool hidden) {
    if (hidden == hidden_)
        return;
    hidden_ = hidden;
    // A hidden page may be discarded without another word: keep what was played.
    if (hidden)
        RequestSave();
    FollowPause();
}

void WebFrontEnd::SetSideways(bool sideways) {
    if (sideways == sideways_)
        return;
    sideways_ = sideways;
    FollowPause();
    // Back upright, the player finds the game paused, not already playing on.
    if (!sideways)
        world_.application().RequestPause();
}

void WebFrontEnd::FollowPause() {
    const bool pause = hidden_ || sideways_;
    if (handedOver_ || pause == clock_.paused())
        return;
    if (pause) {
        clock_.Pause();
        pointers_.CancelAll();
        DeliverInput();
    } else {
        clock_.Resume();
    }
    world_.Use<engine::audio::AudioSystem>().SetPaused(pause);
    bb_report_state(clock_.paused() ? 1 : 0, saveCount_);
}

void WebFrontEnd::HandOver() {
    if (handedOver_)
        return;
    RequestSave();
    handedOver_ = true;
    clock_.Pause();
    stopped_ = true;
    bb_report_state(1, saveCount_);
}

// A failed save is logged by the store and the next request tries again.
void WebFrontEnd::RequestSave() {
    if (handedOver_)
        return;
    if (world_.prefs().store().Save())
        ++saveCount_;
}

engine::Vec2 WebFrontEnd::ToScreen(long cssX, long cssY) const {
    return sdl::OutputToScreen(viewport_, static_cast<float>(cssX * pixelRatio_),
                               static_cast<float>(cssY * pixelRatio_));
}

}  // namespace bb::web
