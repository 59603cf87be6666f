#pragma once
// Base of every button: a plain click event, refused while non-interactable, a light haptic tap
// per accepted click, and a short pop in or out.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection.hpp"
#include "engine/events/owned_event.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class Button;
class Image;
}  // namespace engine

class MyButton : public engine::Behaviour {
  public:
    engine::OwnedEvent<MyButton> OnClick;
    float _scalerDuration = 0.25f;

    void Awake() override;
    virtual void ClickButton();

    void Show(bool enable);
    void ActiveButton(bool isActive);
    void SetInteractable(bool value);
    bool Interactable() const { return _interactable; }

  private:
    // Up to 1.25, then to `settle`; _scalerTween holds the first step and then the second.
    void Pop(float settle);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    engine::Tween _scalerTween;
    engine::ScopedConnection _clickLink;
    bool _interactable = true;
};
