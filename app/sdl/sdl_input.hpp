#pragma once
// Turns window events into the engine's input reports: the mouse as finger 0, each touch on a
// touch screen as its own finger (1 and up, so it never meets the mouse), and the keys the
// engine knows. Positions become game-screen pixels: inside the letterboxed viewport, origin
// bottom-left, y up.
#include <SDL.h>

#include <vector>

#include "app/sdl/viewport.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"

namespace bb::sdl {

// How window coordinates relate to the drawn frame this event refers to.
struct PointerSpace {
    Viewport viewport;
    float pixelsPerPointX = 1;  // mouse positions are in window points
    float pixelsPerPointY = 1;
    int pixelWidth = 1;  // touch positions are fractions of the drawable area
    int pixelHeight = 1;
};

class SdlInput {
  public:
    explicit SdlInput(engine::World& world);

    void HandleEvent(const SDL_Event& event, const PointerSpace& space);

  private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID finger;
        int id;
    };

    void HandleMouse(const SDL_Event& event, const PointerSpace& space);
    void HandleTouch(const SDL_Event& event, const PointerSpace& space);
    void HandleKey(const SDL_Event& event);
    // Losing focus takes away whatever was pressed.
    void CancelAll();
    int FingerId(const SDL_TouchFingerEvent& touch, bool begin);

    engine::InputSystem& input_;
    std::vector<Finger> fingers_;
    bool mouseDown_ = false;
};

}  // namespace bb::sdl
