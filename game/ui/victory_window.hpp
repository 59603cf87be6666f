#pragma once
// Shown when a level is won: "LEVEL {0} COMPLETED" and a continue button. While its object is
// active it listens for rewarded ads becoming available (nothing is offered for them yet); the
// publishing side hooks `RewardedLoaded` up, so this window needs nothing of it.
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/canvas_based_window.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/result_window_links.hpp"

namespace UI {

class VictoryWindow : public CanvasBasedWindow {
  public:
    using Links = ResultWindowLinks;
    void Link(const Links& links) {
        _completedLevelNumberText = links.title;
        _continueButton = links.button;
    }

    MyButton& ContinueButton() const { return *_continueButton; }
    const engine::Text& CompletedLevelNumberText() const { return *_completedLevelNumberText; }
    void Enable(bool value, float delay, float duration) override;
    // Whether a rewarded ad is loaded; heard while the object is active.
    void RewardedLoaded(bool flag);

  private:
    void UpdateLevelText();

    engine::Ref<MyButton> _continueButton;
    engine::Ref<engine::Text> _completedLevelNumberText;
};

}  // namespace UI
