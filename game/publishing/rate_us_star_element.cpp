/*
 * Raises OnSelected with itself when clicked; lighting is left to the listener, which calls SetOn.
 */
#include "game/publishing/rate_us_star_element.hpp"

namespace Nimbrel::Scripts {

void RateUsStarElement::SetOn(bool value) {
    _enabled = value;
    _links.star->SetActive(value);
}

void RateUsStarElement::OnPointerClick(const engine::PointerEvent& /*event*/) {
    OnSelected.Raise(*this);
}

}  // namespace Nimbrel::Scripts
