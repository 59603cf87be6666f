#pragma once
// Base of the developer panel's options: each sets itself up when it starts and reports through
// OnPropertyChanged when it has acted, so the panel can close if the option asks for it.
#include "engine/core/behaviour.hpp"
#include "engine/events/owned_event.hpp"

class DevOption : public engine::Behaviour {
  public:
    engine::OwnedEvent<DevOption, DevOption*> OnPropertyChanged;

    bool NeedToHideDevPanel() const { return _needToHideDevPanel; }

    void Start() override;
    void ChangeProperty();
    virtual void Init() {}
    virtual void UpdateFields() {}

  protected:
    void SetNeedToHideDevPanel(bool value) { _needToHideDevPanel = value; }

  private:
    bool _needToHideDevPanel = false;
};
