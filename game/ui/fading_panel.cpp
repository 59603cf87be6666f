/*
 * Takes a canvas group through showing and hiding. Enable fills in the authored times and calls
 * Apply, at once or from a coroutine after the delay; Apply starts the fade, raises the event and
 * has the touch flags set once the fade's time has passed. Both kinds of wait share
 * _pendingRoutine, so starting one stops the other. Awake must come first, as it makes the waits
 * for the authored times.
 */
#include "game/ui/fading_panel.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"

void FadingPanel::Awake() {
    _showDelayWPS.emplace(_showDelay);
    _fadeInDurationWPS.emplace(_fadeInDuration);
    // With equal durations this stays empty and DelayedInteractable uses the fade-in wait instead.
    if (_fadeOutDuration != _fadeInDuration)
        _fadeOutDurationWPS.emplace(_fadeOutDuration);
}

void FadingPanel::StopPending() {
    StopCoroutine(_pendingRoutine);
    _pendingRoutine = {};
}

void FadingPanel::Enable(bool value, float delay, float duration) {
    if (value)
        SetCanvasEnabled(true);
    // Only negative values are replaced, so 0 is a real choice: Enable(true, 0, 0) shows the panel
    // at once.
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

engine::Routine FadingPanel::DelayedShow(float delay, float duration) {
    // One co_await on a chosen wait: the web compiler cannot split a coroutine that awaits in
    // both branches of a condition.
    std::optional<engine::WaitForSeconds> other;
    const engine::WaitForSeconds& wait =
        delay == _showDelay ? *_showDelayWPS : other.emplace(delay);
    co_await wait;
    // Keep this call last: through EnableInteractable it can reach StopPending while the handle
    // still refers to this very coroutine.
    Apply(true, duration);
}

void FadingPanel::Apply(bool value, float duration) {
    // Set before the fade starts, because OnFadeOutEnded runs after fades in either direction and
    // windows use this flag to tell them apart.
    _isShown = value;
    // A fade-out that ended while this show waited for its delay switched the canvas off.
    if (value)
        SetCanvasEnabled(true);
    engine::CanvasGroup& group = *_canvasGroup;
    float target = value ? 1.0f : 0.0f;
    if (duration > 0) {
        engine::Ref<FadingPanel> self = *this;
        engine::tween::Fade(group, target, duration).OnComplete([self] {
            if (FadingPanel* p = self.Get())
                p->OnFadeOutEnded();
        });
    } else {
        group.SetAlpha(target);
        if (!value)
            SetCanvasEnabled(false);
    }
    // Listeners hear of the change as the fade starts, before the touch flags follow.
    RaiseShown(value);
    EnableInteractable(value, duration);
}

void FadingPanel::EnableInteractable(bool enabled, float duration) {
    if (duration > 0) {
        StopPending();
        _pendingRoutine = StartCoroutine(DelayedInteractable(enabled, duration));
        return;
    }
    _canvasGroup->SetBlocksRaycasts(enabled);
    _canvasGroup->SetInteractable(enabled);
    OnInteractableSet(enabled);
}

engine::Routine FadingPanel::DelayedInteractable(bool enabled, float duration) {
    std::optional<engine::WaitForSeconds> other;
    const engine::WaitForSeconds& wait =
        duration == _fadeInDuration ? *_fadeInDurationWPS
        : duration == _fadeOutDuration
            ? (_fadeOutDurationWPS ? *_fadeOutDurationWPS : *_fadeInDurationWPS)
            : other.emplace(duration);
    co_await wait;
    // A duration of 0 takes the immediate branch, so the flags are set instead of another wait
    // being started.
    EnableInteractable(enabled, 0);
}
