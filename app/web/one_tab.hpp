#pragma once
// The page side of "one tab plays at a time" (app/web/one_tab_library.js): the game starts only
// in the tab holding the play lock, and stops when another tab takes over.
extern "C" {

// Calls stop(userData) when another tab takes over; it must save now and stop for good.
void bb_on_hand_over(void (*stop)(void* userData), void* userData);
}
