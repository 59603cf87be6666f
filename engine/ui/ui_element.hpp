#pragma once
// One graphic as a canvas shows it this frame, with its placement and group state.
#include "engine/ui/ui_node.hpp"

namespace engine {

class Graphic;

struct UiElement {
    const Graphic* graphic = nullptr;
    UiNode node;
};

}  // namespace engine
