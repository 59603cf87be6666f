#pragma once
// The page-side functions of the front end, implemented in app/web/canvas_library.js.
#include <cstddef>
#include <cstdint>

extern "C" {

// Publishes the frame just drawn for tests: the viewport in canvas pixels, how many mesh
// instances and interface items it had, its draw calls and its labels (see frame_report.hpp).
void bb_report_frame(int viewportX, int viewportY, int viewportWidth, int viewportHeight,
                     int instanceCount, int uiCount, int drawCalls, const char* labels,
                     std::size_t labelsLength, double frameCount);

// The WebGL context was lost (0) or is back (1), and how many times it came back so far.
void bb_report_context(int available, int restores);

// 1 unless the page's address asks for no multisampling (?msaa=0).
int bb_page_wants_multisampling();

// Shows why the game cannot run in place of the game, and marks the page's status as failed.
void bb_show_error(const char* message);

// Calls onChange(userData, hidden) when the page is hidden or shown again (tab switch, app
// switch, page being left or restored from the back-forward cache).
void bb_watch_page_visibility(void (*onChange)(void* userData, int hidden), void* userData);

// The page's layout now: its safe-area insets in CSS pixels (left, top, right, bottom) and 1 in
// the fifth place while a touch device is held sideways (the page then shows its prompt).
void bb_page_layout(float* out);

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
