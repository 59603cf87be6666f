#include "game/ui/game_window.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/statistics.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/pop_scale.hpp"

namespace UI {
namespace {
constexpr float kPopStep = 0.25f;
}  // namespace

void GameWindow::Link(const Links& links) {
    _currentLevelText = links.currentLevelText;
    _currentLevelTransform = links.currentLevelTransform;
    _hideLevelTextInterval = links.hideLevelTextInterval;
    _progressImage = links.progressImage;
    _restartButton = links.restartButton;
    _playButton = links.playButton;
    _upgradeTowerPowerButton = links.upgradeTowerPowerButton;
    _upgradeMoneyButton = links.upgradeMoneyButton;
    _settingsButton = links.settingsButton;
    _enemyCounterUI = links.enemyCounterUI;
    _balanceText = links.balanceText;
    _towersPowerPriceUpgrade = links.towersPowerPriceUpgrade;
    _towersPowerLevelUpgrade = links.towersPowerLevelUpgrade;
    _moneyPriceUpgrade = links.moneyPriceUpgrade;
    _moneyLevelUpgrade = links.moneyLevelUpgrade;
    _powerUpgradeImage = links.powerUpgradeImage;
    _moneyUpgradeImage = links.moneyUpgradeImage;
    _upgradeImageOn = links.upgradeImageOn;
    _upgradeImageOff = links.upgradeImageOff;
    _enemyCounterImage = links.enemyCounterImage;
}

void GameWindow::Awake() {
    CanvasBasedWindow::Awake();
    _playButton->OnClick.Add<&GameWindow::HideButton>(this);
    _hideLevelTextIntervalWfs.emplace(_hideLevelTextInterval);
}

void GameWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    _settingsButton->Show(value);
    _restartButton->Show(value);
    if (!enabled())
        return;
    if (value) {
        _playButton->ActiveButton(true);
        if (Statistics::PlayerLevel() != 1) {
            _upgradeTowerPowerButton->ActiveButton(true);
            _upgradeMoneyButton->ActiveButton(true);
        }
    }
    UpdateLevelText();
    ResetProgressBar();
    ShowLevelText();
}

void GameWindow::UpdateProgressBar(LevelProgress levelProgress) {
    _progressImage->SetFillAmount(levelProgress.Progress());
}

void GameWindow::ResetProgressBar() {
    _progressImage->SetFillAmount(0);
}

void GameWindow::UpdateLevelText() {
    _currentLevelText->SetText("LEVEL " + std::to_string(Statistics::PlayerLevel()));
}

void GameWindow::ShowLevelText() {
    _enemyCounterImage->transform().SetLocalScale(0.0f);
    if (!_hideLevelTextRoutine.IsNone()) {
        StopCoroutine(_hideLevelTextRoutine);
        engine::tween::KillTweensOf(*_currentLevelTransform, false);
    }
    game::PopScale(*_currentLevelTransform, 1.0f, kPopStep, [](engine::Tween) {});
}

void GameWindow::HideLevelTextAfterDelay() {
    _hideLevelTextRoutine = StartCoroutine(HideLevelText());
}

engine::Routine GameWindow::HideLevelText() {
    co_await *_hideLevelTextIntervalWfs;
    engine::Ref<GameWindow> self = *this;
    game::PopScale(*_currentLevelTransform, 0.0f, kPopStep, [self](engine::Tween second) {
        second.OnComplete([self] {
            if (GameWindow* w = self.Get())
                w->ShowCounter();
        });
    });
}

void GameWindow::ShowCounter() {
    game::PopScale(_enemyCounterImage->transform(), 1.0f, kPopStep, [](engine::Tween) {});
}

void GameWindow::HideButton() {
    _playButton->ActiveButton(false);
    _upgradeTowerPowerButton->ActiveButton(false);
    _upgradeMoneyButton->ActiveButton(false);
}

void GameWindow::HideUpgradeButton() {
    _isHide = true;
    _upgradeTowerPowerButton->ActiveButton(false);
    _upgradeMoneyButton->ActiveButton(false);
}

void GameWindow::ChangeStateUpgrade(const std::string& upgradeType, bool isActive) {
    const std::string& sprite = isActive ? _upgradeImageOn : _upgradeImageOff;
    if (upgradeType == "power")
        _powerUpgradeImage->SetSprite(sprite);
    if (upgradeType == "money")
        _moneyUpgradeImage->SetSprite(sprite);
}

}  // namespace UI
