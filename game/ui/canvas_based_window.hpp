#pragma once
// Base of every window: a canvas (drawn while enabled) faded in and out as a whole.
#include "engine/core/ref.hpp"
#include "engine/events/owned_event.hpp"
#include "game/ui/fading_panel.hpp"

namespace engine {
class Canvas;
}

class CanvasBasedWindow : public FadingPanel {
  public:
    engine::OwnedEvent<CanvasBasedWindow, bool> OnEnabled;
    engine::Ref<engine::Canvas> _canvas;

    void Awake() override;

  protected:
    void SetCanvasEnabled(bool value) override;
    // The canvas goes off when a fade ends hidden; a show that came meanwhile keeps it on.
    void OnFadeOutEnded() override;
    void RaiseShown(bool value) override { OnEnabled.Raise(value); }
};
