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
    engine::Ref<MyButton> _restartButton;
    engine::Ref<engine::Text> _fadedText;

    MyButton& RestartButton() const { return *_restartButton; }
    void Enable(bool value, float delay, float duration) override;
};

}  // namespace UI
