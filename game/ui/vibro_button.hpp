#pragma once
// The vibration switch of the settings panel: each click flips the saved choice and shows it.
// Switching off still gives the click's own pulse; switching on gives one of its own.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

class VibroButton : public MyButton {
  public:
    struct Links {
        engine::Ref<engine::Image> targetImage;
        std::string onImage, offImage;  // sprite names
    };
    void Link(const Links& links) { _links = links; }

    void Start() override;
    void ClickButton() override;
    void ChangeImage();

  private:
    Links _links{};
};

}  // namespace UI
