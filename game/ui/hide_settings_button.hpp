#pragma once
// The settings panel's close button: a plain button whose click closes the panel.
#include "game/ui/my_button.hpp"

namespace UI {

class HideSettingsButton : public MyButton {};

}  // namespace UI
