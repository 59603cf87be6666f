#pragma once
// The rating popup: a close button and a row of stars. Choosing a star lights it and those before
// it and reports a high rating (four or five of five) or not; the stars answer only once.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/events/owned_event.hpp"
#include "game/ui/my_button.hpp"

namespace Nimbrel::Scripts {

class RateUsStarElement;

class RateUsPopUp : public engine::Behaviour {
  public:
    // The position (from 0) of the lowest star that counts as a high rating.
    static constexpr int kFirstHighStar = 3;

    engine::OwnedEvent<RateUsPopUp> OnRatedHigh;
    engine::OwnedEvent<RateUsPopUp> OnRatedNotHigh;
    engine::OwnedEvent<RateUsPopUp> OnClosed;

    struct Links {
        engine::Ref<engine::Transform> content;  // the panel that pops in and out
        engine::Ref<MyButton> closeButton;
        std::vector<engine::Ref<RateUsStarElement>> starElements;  // in display order
    };
    void Link(const Links& links) { _links = links; }

    engine::Transform& Content() const { return *_links.content; }
    MyButton& CloseButton() const { return *_links.closeButton; }
    const std::vector<engine::Ref<RateUsStarElement>>& StarElements() const {
        return _links.starElements;
    }

    void Awake() override;

  private:
    void Close() { OnClosed.Raise(); }
    void StarSelected(RateUsStarElement& selected);

    Links _links;
    engine::ScopedConnection _closeLink;
    engine::ConnectionList _starLinks;
};

}  // namespace Nimbrel::Scripts
