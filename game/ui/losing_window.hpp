#pragma once
// Shown when a level is lost: a restart button.
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/canvas_based_window.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/result_window_links.hpp"

namespace UI {

class LosingWindow : public CanvasBasedWindow {
  public:
    using Links = ResultWindowLinks;
    void Link(const Links& links) {
        _fadedText = links.title;
        _restartButton = links.button;
    }

    MyButton& RestartButton() const { return *_restartButton; }
    void Enable(bool value, float delay, float duration) override;

  private:
    engine::Ref<MyButton> _restartButton;
    engine::Ref<engine::Text> _fadedText;
};

}  // namespace UI
