#pragma once
// The in-game window: level title, enemy counter badge, progress bar, balance, and the play,
// restart, settings and upgrade buttons.
#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/level_progress.hpp"
#include "game/ui/canvas_based_window.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

class GameWindow : public CanvasBasedWindow {
  public:
    // The window's parts and its authored values, handed over by its builder before Awake.
    struct Links {
        engine::Ref<engine::Text> currentLevelText;
        engine::Ref<engine::Transform> currentLevelTransform;
        float hideLevelTextInterval;
        engine::Ref<engine::Image> progressImage;
        engine::Ref<MyButton> restartButton, playButton, upgradeTowerPowerButton,
            upgradeMoneyButton, settingsButton;
        engine::Ref<engine::Text> enemyCounterUI, balanceText;
        engine::Ref<engine::Text> towersPowerPriceUpgrade, towersPowerLevelUpgrade,
            moneyPriceUpgrade, moneyLevelUpgrade;
        engine::Ref<engine::Image> powerUpgradeImage, moneyUpgradeImage;
        std::string upgradeImageOn, upgradeImageOff;
        engine::Ref<engine::Image> enemyCounterImage;
    };
    void Link(const Links& links);

    MyButton& SettingsButton() const { return *_settingsButton; }
    MyButton& RestartButton() const { return *_restartButton; }
    MyButton& PlayButton() const { return *_playButton; }
    MyButton& UpgradeTowerPowerButton() const { return *_upgradeTowerPowerButton; }
    MyButton& UpgradeMoneyButton() const { return *_upgradeMoneyButton; }
    engine::Text& EnemyCounterUI() const { return *_enemyCounterUI; }
    engine::Text& BalanceText() const { return *_balanceText; }
    engine::Text& TowersPowerPriceUpgrade() const { return *_towersPowerPriceUpgrade; }
    engine::Text& TowersPowerLevelUpgrade() const { return *_towersPowerLevelUpgrade; }
    engine::Text& MoneyPriceUpgrade() const { return *_moneyPriceUpgrade; }
    engine::Text& MoneyLevelUpgrade() const { return *_moneyLevelUpgrade; }
    const engine::Text& CurrentLevelText() const { return *_currentLevelText; }

    void Awake() override;
    void Enable(bool value, float delay, float duration) override;
    void UpdateProgressBar(LevelProgress levelProgress);
    void ResetProgressBar();
    void HideLevelTextAfterDelay();
    void HideUpgradeButton();
    void ChangeStateUpgrade(const std::string& upgradeType, bool isActive);

  private:
    void UpdateLevelText();
    void ShowLevelText();
    void ShowCounter();
    void HideButton();
    engine::Routine HideLevelText();

    engine::Ref<engine::Text> _currentLevelText;
    float _hideLevelTextInterval = 1;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<MyButton> _restartButton;
    engine::Ref<MyButton> _playButton;
    engine::Ref<MyButton> _upgradeTowerPowerButton;
    engine::Ref<MyButton> _upgradeMoneyButton;
    engine::Ref<MyButton> _settingsButton;
    engine::Ref<engine::Text> _enemyCounterUI;
    engine::Ref<engine::Text> _balanceText;
    engine::Ref<engine::Text> _towersPowerPriceUpgrade;
    engine::Ref<engine::Text> _towersPowerLevelUpgrade;
    engine::Ref<engine::Text> _moneyPriceUpgrade;
    engine::Ref<engine::Text> _moneyLevelUpgrade;
    engine::Ref<engine::Image> _powerUpgradeImage;
    engine::Ref<engine::Image> _moneyUpgradeImage;
    std::string _upgradeImageOn;
    std::string _upgradeImageOff;
    engine::Ref<engine::Image> _enemyCounterImage;
    engine::Ref<engine::Transform> _currentLevelTransform;

    std::optional<engine::WaitForSeconds> _hideLevelTextIntervalWfs;
    engine::RoutineHandle _hideLevelTextRoutine;
    bool _isHide = false;
};

}  // namespace UI
