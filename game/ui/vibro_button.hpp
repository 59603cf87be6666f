#pragma once
// The vibration switch of the settings panel. Switching off still gives the click's own pulse;
// switching on gives one of its own.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/switch_button.hpp"

namespace UI {

class VibroButton : public SwitchButton {
  public:
    struct Links {
        engine::Ref<engine::Image> targetImage;
        std::string onImage, offImage;          // sprite names
        engine::Ref<engine::Text> stateText{};  // optional
    };
    void Link(const Links& links);

    void ClickButton() override;
};

}  // namespace UI
