#pragma once
// The page-side functions of the front end, implemented in app/web/canvas_library.js.
#include <cstddef>
#include <cstdint>

extern "C" {

// Draws one encoded frame (see frame_encoder.hpp) into the game's viewport of the canvas, in
// canvas pixels, with the bars around it, and publishes the frame's status for tests.
void bb_draw_frame(int viewportX, int viewportY, int viewportWidth, int viewportHeight,
                   const float* numbers, std::size_t numberCount, const char* strings,
                   std::size_t stringLength, double frameCount);

// Calls onChange(userData, hidden) when the page is hidden or shown again (tab switch, app
// switch, page being left or restored from the back-forward cache).
void bb_watch_page_visibility(void (*onChange)(void* userData, int hidden), void* userData);

// Publishes the front end's state for tests and diagnostics: paused, saves so far.
void bb_report_state(int paused, int saveCount);

// Publishes one pointer event as the engine received it (screen space).
void bb_report_pointer(int kind, int action, int fingerId, float x, float y);

// Makes window.__bb.snapshot() return the game as the player sees it now: the JSON text that
// take() returns (valid until its next call), parsed. For tests and diagnostics.
void bb_expose_snapshot(const char* (*take)());

// navigator.vibrate with on/off durations in milliseconds; nothing where unsupported.
void bb_vibrate(const std::uint16_t* durations, std::size_t count);
}
