#pragma once
// One star of the rating popup: reports a click or tap on itself and shows its lit star when
// switched on.
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/owned_event.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace Nimbrel::Scripts {

class RateUsStarElement : public engine::Behaviour, public engine::PointerHandler {
  public:
    engine::OwnedEvent<RateUsStarElement, RateUsStarElement&> OnSelected;

    struct Links {
        engine::Ref<engine::GameObject> star;  // the lit star
    };
    void Link(const Links& links) { _links = links; }

    void SetOn(bool value);
    bool IsOn() const { return _enabled; }

    void OnPointerClick(const engine::PointerEvent& event) override;

  private:
    Links _links;
    bool _enabled = false;
};

}  // namespace Nimbrel::Scripts
