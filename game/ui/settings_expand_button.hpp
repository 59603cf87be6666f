#pragma once
// The settings button: each click (or Escape) opens or closes the settings panel with a short
// fade; the panel takes touches only once it is fully open, and the game stands still (both its
// clocks) from the click that opens it to the one that closes it. Holding the button for five
// seconds in all (shorter holds add up) writes a marker line to the log.
#include "engine/core/ref.hpp"
#include "engine/events/connection.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "game/ui/hide_settings_button.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

class SettingsExpandButton : public MyButton, public engine::PointerHandler {
  public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kHoldSeconds = 5;
    static constexpr const char* kHoldMarker = "ShowMediationDebugger";

    struct Links {
        engine::Ref<engine::CanvasGroup> childCanvas;
        engine::Ref<HideSettingsButton> settingsButton;
    };
    void Link(const Links& links) { _links = links; }

    // Open or opening.
    bool IsActivated() const { return _isActivated; }
    const engine::CanvasGroup* ChildCanvas() const { return _links.childCanvas.Get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void ClickButton() override;
    void CloseSettings();
    void SetEnableClick(bool value);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

  private:
    void FadeTo(float alpha, bool enableClick);
    // Open or opening holds the game's clocks.
    void SetActivated(bool value);

    Links _links{};
    engine::ScopedConnection _closeLink;
    bool _isActivated = false;
    float _holdTime = 0;
    bool _isPressed = false;
};

}  // namespace UI
