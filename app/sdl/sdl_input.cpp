/*
 * Sorts window events into mouse, touch and key handling and reports them to the engine's
 * InputSystem. Pointer positions are first scaled to output pixels and then mapped by
 * OutputToScreen, using the PointerSpace passed with the event. mouseDown_ and fingers_ remember
 * which pointers are down, so that a release is reported only for a known press and a loss of
 * focus can cancel what is held.
 */
#include "app/sdl/sdl_input.hpp"

#include <algorithm>
#include <optional>

namespace bb::sdl {
namespace {

using engine::Key;

constexpr int kMouseFinger = 0;

std::optional<Key> KeyFor(SDL_Keycode code) {
    // The range mappings need Key::A onwards and Key::Digit0 onwards to be consecutive: SDLK_c is
    // two past SDLK_a and becomes Key::A plus 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    // SDL numbers the keypad 1 to 9 and then 0, so keypad 0 falls outside this range and is
    // handled in the switch.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    switch (code) {
        case SDLK_KP_0:
            return Key::Digit0;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

engine::Vec2 MousePosition(const PointerSpace& space, int x, int y) {
    // At two pixels per point, a mouse at x 300 is at output pixel 600.
    return OutputToScreen(space.viewport, static_cast<float>(x) * space.pixelsPerPointX,
                          static_cast<float>(y) * space.pixelsPerPointY);
}

engine::Vec2 TouchPosition(const PointerSpace& space, const SDL_TouchFingerEvent& touch) {
    // Touches arrive as fractions of the window: 0.25 across an output 1600 pixels wide is pixel
    // 400.
    return OutputToScreen(space.viewport, touch.x * static_cast<float>(space.pixelWidth),
                          touch.y * static_cast<float>(space.pixelHeight));
}

}  // namespace

SdlInput::SdlInput(engine::World& world) : input_(world.Use<engine::InputSystem>()) {}

void SdlInput::HandleEvent(const SDL_Event& event, const PointerSpace& space) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event, space);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event, space);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                CancelAll();
            break;
        default:
            break;
    }
}

void SdlInput::HandleMouse(const SDL_Event& event, const PointerSpace& space) {
    if (event.type == SDL_MOUSEMOTION) {
        // Movement is reported whether or not the button is down. Mouse events that SDL makes up
        // from touches are dropped, since HandleTouch already reports those fingers.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input_.PointerMove(kMouseFinger, MousePosition(space, event.motion.x, event.motion.y));
        return;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT)
        return;
    const engine::Vec2 at = MousePosition(space, b.x, b.y);
    // The flag keeps presses and releases in pairs: a release that follows CancelAll finds it
    // false and is not reported.
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        input_.PointerDown(kMouseFinger, at);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        input_.PointerUp(kMouseFinger, at);
    }
}

void SdlInput::HandleTouch(const SDL_Event& event, const PointerSpace& space) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A trackpad's fingers are not on the screen; it already moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    // Only a finger going down may be given a new id; a movement or release of an unknown finger
    // gets -1.
    const int id = FingerId(touch, event.type == SDL_FINGERDOWN);
    if (id < 0)
        return;  // a finger that went down before we were listening
    const engine::Vec2 at = TouchPosition(space, touch);
    if (event.type == SDL_FINGERDOWN) {
        input_.PointerDown(id, at);
    } else if (event.type == SDL_FINGERMOTION) {
        input_.PointerMove(id, at);
    } else {
        input_.PointerUp(id, at);
        // Forgetting the finger frees its id for the next touch.
        std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
    }
}

void SdlInput::HandleKey(const SDL_Event& event) {
    // A held key makes repeated key-down events; only the first is passed on.
    if (event.key.repeat)
        return;
    const std::optional<Key> key = KeyFor(event.key.keysym.sym);
    if (!key)
        return;
    if (event.type == SDL_KEYDOWN)
        input_.KeyDown(*key);
    else
        input_.KeyUp(*key);
}

void SdlInput::CancelAll() {
    if (mouseDown_)
        input_.PointerCancel(kMouseFinger);
    mouseDown_ = false;
    for (const Finger& f : fingers_)
        input_.PointerCancel(f.id);
    // Fingers still on the screen are forgotten too, so their later movements and releases are
    // ignored until they touch down again.
    fingers_.clear();
}

// Fingers are told apart by device and finger id together. If fingers 1 and 2 are down and 1
// lifts, the next touch gets 1 again while the other keeps 2.
int SdlInput::FingerId(const SDL_TouchFingerEvent& touch, bool begin) {
    for (const Finger& f : fingers_)
        if (f.device == touch.touchId && f.finger == touch.fingerId)
            return f.id;
    if (!begin)
        return -1;
    // The lowest id not in use, so ids stay small and a lone finger is always 1.
    int id = kMouseFinger + 1;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
        ++id;
    fingers_.push_back({touch.touchId, touch.fingerId, id});
    return id;
}

}  // namespace bb::sdl
