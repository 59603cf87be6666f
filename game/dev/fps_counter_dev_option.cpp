/*
 * Flips the counter's visibility from a button, with a local copy of the flag to choose the label.
 * Init reads the counter's state before it draws the label, so the first text matches. With no
 * counter in the world the label offers to show one and taps do nothing.
 */
#include "game/dev/fps_counter_dev_option.hpp"

#include "engine/core/world.hpp"
#include "game/dev/fps_counter.hpp"

void FpsCounterDevOption::Init() {
    if (auto* counter = world().FindFirstObjectOfType<FpsCounter>()) {
        _fpsCounter = *counter;
        _isVisibleFpsCounter = counter->IsShow();
    }
    RefreshToggleText();
    _switchLink = _links.switchButton->OnClick.Add<&FpsCounterDevOption::ToggleVisibility>(this);
}

void FpsCounterDevOption::RefreshToggleText() {
    _links.toggleText->SetText(_isVisibleFpsCounter ? kHideText : kShowText);
}

void FpsCounterDevOption::ToggleVisibility() {
    FpsCounter* counter = _fpsCounter.Get();
    if (!counter)
        return;
    _isVisibleFpsCounter = !_isVisibleFpsCounter;
    counter->SetActiveFpsCounter(_isVisibleFpsCounter);
    // Runs after the flip, so hiding the counter leaves "Show FPS counter" on the button.
    RefreshToggleText();
}
