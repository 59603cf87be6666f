/*
 * Reads the screen places of the developer button, the panel's controls and the frame-rate
 * counter, each from the entry of the same name under the given node, with no defaults for missing
 * ones.
 */
#include "game/dev/dev_content.hpp"

namespace game {

DevContent DevContent::Load(const ContentNode& places) {
    return {
        .devButton = ReadRect(places["devButton"]),
        .devPanel = ReadRect(places["devPanel"]),
        .devLevelList = ReadRect(places["devLevelList"]),
        .devLevelLoad = ReadRect(places["devLevelLoad"]),
        .devChooserList = ReadRect(places["devChooserList"]),
        .devChooserLoad = ReadRect(places["devChooserLoad"]),
        .devFpsSwitch = ReadRect(places["devFpsSwitch"]),
        .devHideAll = ReadRect(places["devHideAll"]),
        .devClose = ReadRect(places["devClose"]),
        .fpsCounter = ReadRect(places["fpsCounter"]),
    };
}

}  // namespace game
