/*
 * Adds the game's own parts to the canvas window. Enable switches the buttons, rewrites the level
 * title and empties the progress bar. The title later gives way to the enemy counter in a chain: a
 * coroutine waits, the title shrinks to 0, and the end of that tween pops the counter up. Links
 * must be in place before Awake, which subscribes to the play button and creates the wait the
 * chain uses.
 */
#include "game/ui/game_window.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/config/statistics.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/pop_scale.hpp"

namespace UI {
namespace {
constexpr float kPopStep = 0.25f;
}  // namespace

void GameWindow::Awake() {
    CanvasBasedWindow::Awake();
    _links.playButton->OnClick.Add<&GameWindow::HideButton>(this);
    _hideLevelTextIntervalWfs.emplace(_links.hideLevelTextInterval);
}

void GameWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    _links.settingsButton->Show(value);
    _links.restartButton->Show(value);
    // The settings and restart buttons follow `value` even while this component is disabled; the
    // rest is skipped then.
    if (!enabled())
        return;
    if (value) {
        _links.playButton->ActiveButton(true);
        // At level 1 the upgrade buttons are left as they are, not switched off.
        if (Statistics::PlayerLevel() != 1) {
            _links.towersPowerUpgrade.button->ActiveButton(true);
            _links.moneyUpgrade.button->ActiveButton(true);
        }
    }
    // Reached on hiding as well, so the title and the bar are reset then too.
    UpdateLevelText();
    ResetProgressBar();
    ShowLevelText();
}

void GameWindow::UpdateProgressBar(LevelProgress levelProgress) {
    _links.progressImage->SetFillAmount(levelProgress.Progress());
}

void GameWindow::ResetProgressBar() {
    _links.progressImage->SetFillAmount(0);
}

void GameWindow::UpdateLevelText() {
    _links.currentLevelText->SetText("LEVEL " + std::to_string(Statistics::PlayerLevel()));
}

void GameWindow::ShowLevelText() {
    _links.enemyCounterImage->transform().SetLocalScale(0.0f);
    // The coroutine may be past its wait with the shrink already running, so stopping it is not
    // enough: the title's tweens have to go too.
    if (!_hideLevelTextRoutine.IsNone()) {
        StopCoroutine(_hideLevelTextRoutine);
        engine::tween::KillTweensOf(*_links.currentLevelTransform, false);
    }
    game::PopScale(*_links.currentLevelTransform, 1.0f, kPopStep, [](engine::Tween) {});
}

void GameWindow::HideLevelTextAfterDelay() {
    _hideLevelTextRoutine = StartCoroutine(HideLevelText());
}

engine::Routine GameWindow::HideLevelText() {
    co_await *_hideLevelTextIntervalWfs;
    // The coroutine ends while the tween still runs, so the completion handler keeps a Ref and
    // tests it before calling ShowCounter.
    engine::Ref<GameWindow> self = *this;
    game::PopScale(*_links.currentLevelTransform, 0.0f, kPopStep, [self](engine::Tween second) {
        second.OnComplete([self] {
            if (GameWindow* w = self.Get())
                w->ShowCounter();
        });
    });
}

void GameWindow::ShowCounter() {
    game::PopScale(_links.enemyCounterImage->transform(), 1.0f, kPopStep, [](engine::Tween) {});
}

void GameWindow::HideButton() {
    _links.playButton->ActiveButton(false);
    _links.towersPowerUpgrade.button->ActiveButton(false);
    _links.moneyUpgrade.button->ActiveButton(false);
}

void GameWindow::HideUpgradeButton() {
    _isHide = true;
    _links.towersPowerUpgrade.button->ActiveButton(false);
    _links.moneyUpgrade.button->ActiveButton(false);
}

// Changes just the button's picture. A type other than "power" or "money" changes nothing.
void GameWindow::ChangeStateUpgrade(const std::string& upgradeType, bool isActive) {
    const std::string& sprite = isActive ? _links.upgradeImageOn : _links.upgradeImageOff;
    if (upgradeType == "power")
        _links.towersPowerUpgrade.image->SetSprite(sprite);
    if (upgradeType == "money")
        _links.moneyUpgrade.image->SetSprite(sprite);
}

}  // namespace UI
