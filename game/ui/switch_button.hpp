#pragma once
// A switch of the settings panel: each click flips a stored choice and shows it (one sprite for
// on, one for off).
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

class SwitchButton : public MyButton {
  public:
    struct Links {
        engine::Ref<engine::Image> targetImage;
        std::string onImage, offImage;  // sprite names
        bool (*isOn)() = nullptr;       // the stored choice
        void (*setOn)(bool) = nullptr;
    };
    void Link(const Links& links) { _links = links; }

    void Start() override;
    void ClickButton() override;
    void ChangeImage();
    bool IsOn() const { return _links.isOn(); }
    // Whether this is the switch of the choice `isOn` reads.
    bool Switches(bool (*isOn)()) const { return _links.isOn == isOn; }

  private:
    Links _links{};
};

}  // namespace UI
