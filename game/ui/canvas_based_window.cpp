/*
 * Fills in whichever of the canvas and canvas group was not set beforehand, before the base class
 * sets up its waits.
 */
#include "game/ui/canvas_based_window.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

void CanvasBasedWindow::Awake() {
    if (!_canvas)
        _canvas = gameObject().GetComponent<engine::Canvas>();
    if (!_canvasGroup)
        _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    FadingPanel::Awake();
}

void CanvasBasedWindow::SetCanvasEnabled(bool value) {
    _canvas->SetEnabled(value);
}

void CanvasBasedWindow::OnFadeOutEnded() {
    // This is called when a fade-in ends too, hence the test.
    if (!IsShown())
        _canvas->SetEnabled(false);
}
