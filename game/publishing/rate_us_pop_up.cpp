/*
 * Turns the choice of a star into one high or not-high event for the popup's owner. Awake
 * subscribes to the linked button and stars, so Link must be called before it runs.
 */
#include "game/publishing/rate_us_pop_up.hpp"

#include "game/publishing/rate_us_star_element.hpp"
#include "game/sound/play_sound.hpp"

namespace Nimbrel::Scripts {

void RateUsPopUp::Awake() {
    game::PlaySound(*this, game::sounds::kRatingPopup);
    _closeLink = _links.closeButton->OnClick.Add<&RateUsPopUp::Close>(this);
    for (const auto& star : _links.starElements)
        _starLinks.Add(star->OnSelected.Add<&RateUsPopUp::StarSelected>(this));
}

void RateUsPopUp::StarSelected(RateUsStarElement& selected) {
    _starLinks.Clear();
    for (const auto& star : _links.starElements)
        star->SetOn(false);
    // The fourth star gives position 3 and a high rating, the third gives 2 and does not. A star
    // outside the list would leave -1, which also counts as not high.
    int position = -1;
    for (int i = 0; i < static_cast<int>(_links.starElements.size()); ++i) {
        RateUsStarElement& star = *_links.starElements[static_cast<size_t>(i)];
        star.SetOn(true);
        if (&star == &selected) {
            position = i;
            break;
        }
    }
    if (position >= kFirstHighStar) {
        OnRatedHigh.Raise();
    } else {
        OnRatedNotHigh.Raise();
    }
}

}  // namespace Nimbrel::Scripts
