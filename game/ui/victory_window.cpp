/*
 * Runs the level-won window: Enable resets the sum to +0 and writes the title, and Shown, reached
 * through the OnEnabled connection made in Awake, tweens the label up to the stored sum. SetEarned
 * only stores the amount and Shown copies it when the count begins, so a later call does not alter
 * a running count.
 */
#include "game/ui/victory_window.hpp"

#include <algorithm>
#include <string>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/common/saturating.hpp"
#include "game/config/statistics.hpp"
#include "game/sound/play_sound.hpp"

namespace UI {
namespace {
std::string Earned(int money) {
    return "+" + std::to_string(money);
}
}  // namespace

void VictoryWindow::Awake() {
    CanvasBasedWindow::Awake();
    _shownLink = OnEnabled.Add<&VictoryWindow::Shown>(this);
}

void VictoryWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    _links.button->Show(value);
    if (value) {
        game::PlaySound(*this, game::sounds::kVictory);
        // A count still running from an earlier showing would write over the zero set next; it is
        // found by the target that Shown gives its tween.
        engine::tween::KillTweensOf(*_links.earnedText);
        _links.earnedText->SetText(Earned(0));
    }
    if (enabled())
        UpdateLevelText();
}

void VictoryWindow::SetEarned(int money) {
    // A negative sum is stored as 0, so the label cannot read "+-5".
    _earned = std::max(money, 0);
}

// The count starts with the fade-in, fast at first and settling on the sum.
void VictoryWindow::Shown(bool value) {
    if (!value)
        return;
    engine::Ref<engine::Text> label = *_links.earnedText;
    const int earned = _earned;
    world()
        .Use<engine::TweenSystem>()
        .Value<int>(0, earned, kCountSeconds,
                    [label](int counter) {
                        // The Ref is looked up at each step, so a label that is gone is skipped.
                        if (engine::Text* t = label.Get())
                            t->SetText(Earned(counter));
                    })
        .SetTarget(*_links.earnedText)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([label, earned] {
            if (engine::Text* t = label.Get())
                t->SetText(Earned(earned));
        });
}

void VictoryWindow::RewardedLoaded(bool /*flag*/) {}

void VictoryWindow::UpdateLevelText() {
    // The title is one below the stored player level: 8 gives "LEVEL 7 COMPLETED".
    _links.title->SetText("LEVEL " +
                          std::to_string(game::SaturatingSub(Statistics::PlayerLevel(), 1)) +
                          " COMPLETED");
}

}  // namespace UI
