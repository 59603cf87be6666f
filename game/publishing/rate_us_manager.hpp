#pragma once
// The rating prompt: every victory counts; every `numberOfSessionsToShow` victories it shows the
// rating popup, until a high rating has sent the player to the store page. Removes itself when
// the RateUs build flag is off.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/events/connection_list.hpp"
#include "game/common/singleton.hpp"

namespace Nimbrel::Scripts {

class RateUsPopUp;

class RateUsManager : public Singleton<RateUsManager> {
  public:
    static constexpr float kPopDuration = 0.25f;

    struct Links {
        engine::Template rateUsPopUpPrefab;
        int numberOfSessionsToShow = 3;
        std::string storeURL;  // empty when not configured
    };
    void Link(const Links& links) { _links = links; }

    void Start() override;

    // One more victory; nothing without a manager.
    static void IncreaseNumberOfSessions();

    // The popup on screen, or nullptr.
    RateUsPopUp* CurrentPopUp() const;

  private:
    void Display();
    void ClosePopUp();
    void RatedHigh();

    Links _links;
    engine::Ref<RateUsPopUp> _currentPopUp;
    engine::ConnectionList _popUpLinks;
};

}  // namespace Nimbrel::Scripts
