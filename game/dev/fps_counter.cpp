/*
 * Keeps the stored choice, the flag and the counter object in step on each change.
 */
#include "game/dev/fps_counter.hpp"

#include "engine/storage/prefs.hpp"

void FpsCounter::SetActiveFpsCounter(bool value) {
    engine::Prefs::SetInt(ShowFpsCounterKey, value ? 1 : 0);
    _isShow = value;
    _links.fpsCounter->SetActive(value);
}
