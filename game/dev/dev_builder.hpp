#pragma once
// The developer panel's part of the game scene: the developer button in the game window (which
// makes the panel from its template, or switches itself off in a build without the panel) and
// the frame-rate counter.
#include "engine/core/world.hpp"
#include "game/dev/dev_content.hpp"
#include "game/ui/ui_content.hpp"

namespace UI {
class GameWindow;
}

namespace game {

struct DevInputs {
    UI::GameWindow& gameWindow;
    const UiColours& colours;
    bool devPanel;  // the panel is part of this build
};

void BuildDevPanel(engine::World& world, const DevContent& content, const DevInputs& inputs);

}  // namespace game
