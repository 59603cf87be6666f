/*
 * Offers the window's parts to other code by reference while the class itself runs the title, the
 * counter and the hiding of buttons. Link copies the whole set of links, and each accessor
 * dereferences one of them, so Link has to come before any accessor and before Awake.
 */
#pragma once
// The in-game window: level title, enemy counter badge, progress bar, balance, and the play,
// restart, settings and upgrade buttons.
#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/canvas_based_window.hpp"
#include "game/ui/level_progress.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

// The level title and the enemy counter take turns. Enabling the window brings up the title with
// the counter at scale 0; the swap begins when a caller uses HideLevelTextAfterDelay, which
// nothing in this class calls.
class GameWindow : public CanvasBasedWindow {
  public:
    // An upgrade button, its face and its level and price labels.
    struct UpgradeLinks {
        engine::Ref<MyButton> button;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> level, price;
    };
    // The window's parts and its authored values, handed over by its builder before Awake.
    struct Links {
        engine::Ref<engine::Text> currentLevelText;
        // The title is shown and hidden through the scale of this transform, between 1 and 0.
        engine::Ref<engine::Transform> currentLevelTransform;
        // In seconds. Awake reads it once to build the wait, so linking again afterwards does not
        // change the delay.
        float hideLevelTextInterval;
        engine::Ref<engine::Image> progressImage;
        engine::Ref<MyButton> restartButton, playButton, settingsButton;
        engine::Ref<engine::Text> enemyCounterUI, balanceText;
        UpgradeLinks towersPowerUpgrade, moneyUpgrade;
        // Shared by both upgrade buttons: ChangeStateUpgrade picks the first for an active one and
        // the second otherwise.
        std::string upgradeImageOn, upgradeImageOff;
        engine::Ref<engine::Image> enemyCounterImage;
    };
    void Link(const Links& links) { _links = links; }

    MyButton& SettingsButton() const { return *_links.settingsButton; }
    MyButton& RestartButton() const { return *_links.restartButton; }
    MyButton& PlayButton() const { return *_links.playButton; }
    MyButton& UpgradeTowerPowerButton() const { return *_links.towersPowerUpgrade.button; }
    MyButton& UpgradeMoneyButton() const { return *_links.moneyUpgrade.button; }
    engine::Text& EnemyCounterUI() const { return *_links.enemyCounterUI; }
    engine::Text& BalanceText() const { return *_links.balanceText; }
    engine::Text& TowersPowerPriceUpgrade() const { return *_links.towersPowerUpgrade.price; }
    engine::Text& TowersPowerLevelUpgrade() const { return *_links.towersPowerUpgrade.level; }
    engine::Text& MoneyPriceUpgrade() const { return *_links.moneyUpgrade.price; }
    engine::Text& MoneyLevelUpgrade() const { return *_links.moneyUpgrade.level; }
    // This and ProgressImage are read-only, unlike the labels above, since the window writes the
    // title and the bar's fill itself.
    const engine::Text& CurrentLevelText() const { return *_links.currentLevelText; }
    const engine::Image& ProgressImage() const { return *_links.progressImage; }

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

    Links _links{};
    // Empty until Awake. HideLevelText dereferences it without a test, so the title's delayed
    // hiding must not start earlier.
    std::optional<engine::WaitForSeconds> _hideLevelTextIntervalWfs;
    // Kept so that ShowLevelText can cancel a swap that is still under way when the title is shown
    // again.
    engine::RoutineHandle _hideLevelTextRoutine;
    bool _isHide = false;
};

}  // namespace UI
