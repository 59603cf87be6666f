#pragma once
// What both window bases share: a canvas group shown and hidden with a fade, taking touches
// only once fully shown and until fully hidden; a show may wait for a delay first.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/routines/waits.hpp"
#include "game/ui/fade_times.hpp"

namespace engine {
class CanvasGroup;
}

class FadingPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // The authored times; set before Awake.
    void SetTimes(const game::FadeTimes& times) {
        _showDelay = times.showDelay;
        _fadeInDuration = times.fadeInDuration;
        _fadeOutDuration = times.fadeOutDuration;
    }

    // Negative delay or duration means "the authored time"; a hide ignores the delay.
    virtual void Enable(bool value, float delay, float duration);
    void EnableInteractable(bool enabled, float duration);
    bool IsShown() const { return _isShown; }

    void Awake() override;

  protected:
    void SetIsShown(bool value) { _isShown = value; }
    // Hooks of the two bases: the canvas (windows have one), the shown event, and what follows
    // setting the interactivity flags.
    virtual void SetCanvasEnabled(bool) {}
    virtual void OnFadeOutEnded() {}
    virtual void RaiseShown(bool value) = 0;
    virtual void OnInteractableSet(bool) {}

  private:
    void Apply(bool value, float duration);
    engine::Routine DelayedShow(float delay, float duration);
    engine::Routine DelayedInteractable(bool enabled, float duration);
    void StopPending();

    float _showDelay = 0;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    // Pre-made waits for the authored times, so level changes make no new wait objects.
    std::optional<engine::WaitForSeconds> _showDelayWPS;
    std::optional<engine::WaitForSeconds> _fadeInDurationWPS;
    std::optional<engine::WaitForSeconds> _fadeOutDurationWPS;
    engine::RoutineHandle _pendingRoutine;
    bool _isShown = false;
};
