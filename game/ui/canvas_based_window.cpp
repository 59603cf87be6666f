#include "game/ui/canvas_based_window.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

void CanvasBasedWindow::Awake() {
    if (!_canvas)
        _canvas = gameObject().GetComponent<engine::Canvas>();
    if (!_canvasGroup)
        _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    _showDelayWPS.emplace(_showDelay);
    _fadeInDurationWPS.emplace(_fadeInDuration);
    if (_fadeOutDuration != _fadeInDuration)
        _fadeOutDurationWPS.emplace(_fadeOutDuration);
}

void CanvasBasedWindow::StopPending() {
    StopCoroutine(_pendingRoutine);
    _pendingRoutine = {};
}

void CanvasBasedWindow::Enable(bool value, float delay, float duration) {
    if (value)
        _canvas->SetEnabled(true);
    if (delay < 0)
        delay = _showDelay;
    if (duration < 0)
        duration = value ? _fadeInDuration : _fadeOutDuration;
    if (value && delay > 0) {
        StopPending();
        _pendingRoutine = StartCoroutine(DelayedShow(delay, duration));
        return;
    }
    Apply(value, duration);
}

engine::Routine CanvasBasedWindow::DelayedShow(float delay, float duration) {
    // One co_await on a chosen wait: the web compiler cannot split a coroutine that awaits in
    // both branches of a condition.
    std::optional<engine::WaitForSeconds> other;
    const engine::WaitForSeconds& wait =
        delay == _showDelay ? *_showDelayWPS : other.emplace(delay);
    co_await wait;
    Apply(true, duration);
}

void CanvasBasedWindow::Apply(bool value, float duration) {
    _isShown = value;
    // A fade-out that ended while this show waited for its delay switched the canvas off.
    if (value)
        _canvas->SetEnabled(true);
    engine::CanvasGroup& group = *_canvasGroup;
    float target = value ? 1.0f : 0.0f;
    if (duration > 0) {
        engine::Ref<CanvasBasedWindow> self = *this;
        engine::tween::Fade(group, target, duration).OnComplete([self] {
            // A show that arrived during the fade-out keeps the canvas on.
            if (CanvasBasedWindow* w = self.Get(); w && !w->_isShown)
                w->_canvas->SetEnabled(false);
        });
    } else {
        group.SetAlpha(target);
        if (!value)
            _canvas->SetEnabled(false);
    }
    OnEnabled.Raise(value);
    EnableInteractable(value, duration);
}

void CanvasBasedWindow::EnableInteractable(bool enabled, float duration) {
    if (duration > 0) {
        StopPending();
        _pendingRoutine = StartCoroutine(DelayedInteractable(enabled, duration));
        return;
    }
    _canvasGroup->SetBlocksRaycasts(enabled);
    _canvasGroup->SetInteractable(enabled);
}

engine::Routine CanvasBasedWindow::DelayedInteractable(bool enabled, float duration) {
    std::optional<engine::WaitForSeconds> other;
    const engine::WaitForSeconds& wait =
        duration == _fadeInDuration ? *_fadeInDurationWPS
        : duration == _fadeOutDuration
            ? (_fadeOutDurationWPS ? *_fadeOutDurationWPS : *_fadeInDurationWPS)
            : other.emplace(duration);
    co_await wait;
    EnableInteractable(enabled, 0);
}
