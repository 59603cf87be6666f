#pragma once
// A window base for an object with only a canvas group (no canvas of its own). Its canvas group
// must be authored.
#include "engine/events/owned_event.hpp"
#include "game/ui/fading_panel.hpp"

namespace UI {

class CanvasGroupBased : public FadingPanel {
  public:
    engine::OwnedEvent<CanvasGroupBased, bool> OnEnableAll;
    engine::OwnedEvent<CanvasGroupBased, bool> OnEnableInteractable;

    void Enable0(bool value) { Enable(value, -1, -1); }

  protected:
    void DoEnable(bool value) { OnEnableAll.Raise(value); }
    virtual void OnEnableEnd(bool) {}
    void RaiseShown(bool value) override { DoEnable(value); }
    void OnInteractableSet(bool enabled) override {
        OnEnableInteractable.Raise(enabled);
        OnEnableEnd(enabled);
    }
};

}  // namespace UI
