#pragma once
// Shown when a level is lost: a restart button.
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/canvas_based_window.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

class LosingWindow : public CanvasBasedWindow {
  public:
    struct Links {
        engine::Ref<MyButton> restartButton;
        engine::Ref<engine::Text> fadedText;
    };
    void Link(const Links& links) {
        _restartButton = links.restartButton;
        _fadedText = links.fadedText;
    }

    MyButton& RestartButton() const { return *_restartButton; }
    void Enable(bool value, float delay, float duration) override;

  private:
    engine::Ref<MyButton> _restartButton;
    engine::Ref<engine::Text> _fadedText;
};

}  // namespace UI
