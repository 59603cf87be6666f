#pragma once
// The page-side function behind the phone's screen wake lock, implemented in
// app/web/phone_library.js.

extern "C" {

// 1 while a level is being played, 0 otherwise: the page keeps the screen on while it is 1 and
// the page is shown.
void bb_set_level_in_play(int inPlay);
}
