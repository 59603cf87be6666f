#pragma once
// A clickable element: raises onClick for each click (press and release on it) while it is
// enabled and interactable. It draws nothing itself; put it beside an Image that takes the hits.
#include "engine/core/behaviour.hpp"
#include "engine/events/event.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {

class Button : public Behaviour, public PointerHandler {
  public:
    Event<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    void OnPointerClick(const PointerEvent& event) override;

  private:
    bool interactable_ = true;
};

}  // namespace engine
