#pragma once
// Base of every window: fades in and out as a whole and takes touches only once fully shown.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/event.hpp"
#include "engine/routines/waits.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

class CanvasBasedWindow : public engine::Behaviour {
  public:
    engine::Event<bool> OnEnabled;

    // Authored times, seconds.
    float _showDelay = 0;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // Negative delay or duration means "the authored time"; a hide ignores the delay.
    virtual void Enable(bool value, float delay, float duration);
    void EnableInteractable(bool enabled, float duration);
    bool IsShown() const { return _isShown; }

    void Awake() override;

  protected:
    void SetIsShown(bool value) { _isShown = value; }

  private:
    void Apply(bool value, float duration);
    engine::Routine DelayedShow(float delay, float duration);
    engine::Routine DelayedInteractable(bool enabled, float duration);
    void StopPending();

    // Pre-made waits for the authored times, so level changes make no new wait objects.
    std::optional<engine::WaitForSeconds> _showDelayWPS;
    std::optional<engine::WaitForSeconds> _fadeInDurationWPS;
    std::optional<engine::WaitForSeconds> _fadeOutDurationWPS;
    engine::RoutineHandle _pendingRoutine;
    bool _isShown = false;
};
