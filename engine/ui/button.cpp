/*
 * Turns a pointer click into onClick, unless interactable_ is off.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable_)
        onClick.Raise();
}

}  // namespace engine
