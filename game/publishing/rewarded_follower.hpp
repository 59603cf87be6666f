#pragma once
// Keeps a victory window listening for rewarded ads while its object is active: it sits on the
// window's object, so it is enabled and disabled with it. The window itself knows nothing of
// advertising; it only offers the handler.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/ui/victory_window.hpp"

namespace Nimbrel::Scripts {

class RewardedFollower : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<UI::VictoryWindow> window;
    };
    void Link(const Links& links) { _links = links; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Links _links{};
};

}  // namespace Nimbrel::Scripts
