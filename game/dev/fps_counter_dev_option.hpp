#pragma once
// The developer panel's switch of the frame-rate counter, labelled with what a tap will do. It
// never closes the panel.
#include "engine/core/ref.hpp"
#include "engine/events/connection.hpp"
#include "engine/ui/text.hpp"
#include "game/dev/dev_option.hpp"
#include "game/ui/my_button.hpp"

class FpsCounter;

class FpsCounterDevOption : public DevOption {
  public:
    static constexpr const char* kHideText = "Hide FPS counter";
    static constexpr const char* kShowText = "Show FPS counter";

    struct Links {
        engine::Ref<MyButton> switchButton;
        engine::Ref<engine::Text> toggleText;
    };
    void Link(const Links& links) { _links = links; }

    void Init() override;
    void RefreshToggleText();
    void ToggleVisibility();

  private:
    Links _links{};
    engine::Ref<FpsCounter> _fpsCounter;
    engine::ScopedConnection _switchLink;
    bool _isVisibleFpsCounter = false;
};
