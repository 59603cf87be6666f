#pragma once
// Shown when a level is won: "LEVEL {0} COMPLETED", the money the level earned counting up
// beside a coin, and a continue button. While its object is active it listens for rewarded ads
// becoming available (nothing is offered for them yet); the publishing side hooks
// `RewardedLoaded` up, so this window needs nothing of it.
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/canvas_based_window.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

class VictoryWindow : public CanvasBasedWindow {
  public:
    static constexpr float kCountSeconds = 1.2f;

    struct Links {
        engine::Ref<engine::Text> title;
        engine::Ref<MyButton> button;
        engine::Ref<engine::Text> earnedText;  // "+{0}"
    };
    void Link(const Links& links) { _links = links; }

    MyButton& ContinueButton() const { return *_links.button; }
    const engine::Text& CompletedLevelNumberText() const { return *_links.title; }
    const engine::Text& EarnedText() const { return *_links.earnedText; }
    void Awake() override;
    void Enable(bool value, float delay, float duration) override;
    // The money the won level earned, counted up from 0 once the window shows.
    void SetEarned(int money);
    // Whether a rewarded ad is loaded; heard while the object is active.
    void RewardedLoaded(bool flag);

  private:
    void UpdateLevelText();
    void Shown(bool value);

    Links _links{};
    int _earned = 0;
    engine::ScopedConnection _shownLink;
};

}  // namespace UI
