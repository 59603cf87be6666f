#pragma once
// A switch of the settings panel: each click flips a stored choice and shows it (one sprite for
// on, one for off, and "ON" or "OFF" on its state label when it has one).
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

class SwitchButton : public MyButton {
  public:
    struct Links {
        engine::Ref<engine::Image> targetImage;
        std::string onImage, offImage;  // sprite names
        bool (*isOn)() = nullptr;       // the stored choice
        void (*setOn)(bool) = nullptr;
        engine::Ref<engine::Text> stateText{};  // optional
    };
    static constexpr const char* kOnText = "ON";
    static constexpr const char* kOffText = "OFF";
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
