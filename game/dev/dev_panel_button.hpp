#pragma once
// The developer button. In a build without the developer panel it switches its own object off
// as it is created and no panel is made; otherwise it makes the panel under the nearest canvas
// above it and shows it on each click.
#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "game/dev/dev_panel_window.hpp"
#include "game/ui/my_button.hpp"

class DevPanelButton : public MyButton {
  public:
    struct Links {
        engine::Template devPanelWindowPrefab;
        bool isEnable;
    };
    void Link(const Links& links) { _links = links; }

    // The panel made at creation; none without a canvas above or in a build without it.
    DevPanelWindow* Panel() const { return _devPanelWindow.Get(); }

    void Awake() override;
    void ClickButton() override;
    void Init();
    void ActivateDevPanel();

  private:
    Links _links{};
    engine::Ref<DevPanelWindow> _devPanelWindow;
};
