#pragma once
// The developer panel's places, in the layout file's places (see UiContent): the developer
// button in the game window, the panel's backdrop and each of its controls, and the frame-rate
// counter.
#include "game/content/content_file.hpp"
#include "game/ui/ui_content.hpp"

namespace game {

struct DevContent {
    UiRect devButton, devPanel, devLevelList, devLevelLoad, devChooserList, devChooserLoad,
        devFpsSwitch, devHideAll, devClose, fpsCounter;

    // `places` is the layout file's places.
    static DevContent Load(const ContentNode& places);
};

}  // namespace game
