#pragma once
// The two upgrades bought between battles (more starting power for the towers, more money per
// killed enemy) and the money paid for each kill. Prices grow by a fixed step per upgrade level;
// a purchase locks both buttons for half a second of real time. Nothing is kept here: the levels
// and amounts live in the store behind the configuration, the money in the balance.
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/owned_event.hpp"
#include "engine/routines/routine.hpp"

class SceneData;
class SceneUI;
namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Game::Scripts::Gameplay {
class EnemyBase;
}

namespace Game::Scripts::Gameplay::Tower {

class UpgradeTowers : public engine::Object {
  public:
    static constexpr int kDefaultPrice = 100;
    static constexpr int kPriceIncreaseAmount = 100;
    static constexpr int kNumberAddedTowerPower = 1;
    static constexpr float kDelayLevelingSeconds = 0.5f;

    // Raised after each tower-power purchase with the power it adds.
    engine::OwnedEvent<UpgradeTowers, int> OnUpgradeTower;

    UpgradeTowers(SceneData& sceneData, SceneUI& sceneUI);

    // The tower-power upgrade level, which is the power towers start a level with.
    int TowerPower() const;

    void UpgradeTower();
    void UpgradeMoneyForEnemies();
    // The money for one killed enemy.
    void TempZatemPomeniat(EnemyBase& enemy);
    // At a level load both backgrounds show whether the upgrade is affordable; after a purchase
    // a background can only be switched off.
    void PurchasePossibilityCheck(bool isStartLevel);
    int UpdatePrice(int level) const;
    void UpdateTowersPower(bool isStartGame);
    void UpgradeMoneyForEnemiesUI(bool isStartGame);

    int PriceUpgradeTowerPower() const { return _priceUpgradeTowerPower; }
    int PriceUpgradeMoneyForEnemies() const { return _priceUpgradeMoneyForEnemies; }
    bool IsDelayLeveling() const { return _isDelayLeveling; }

  private:
    struct UpgradeLabels {
        engine::Transform& button;
        engine::Text& level;
        engine::Text& price;
    };

    int MoneyLevel() const;
    // Takes the price from the balance unless it cannot be paid or the lock-out runs.
    bool Pay(int price);
    void CheckBackground(const char* upgradeType, int price, bool isStartLevel) const;
    void RefreshLabels(const UpgradeLabels& labels, int level, int& priceField, bool isStartGame);
    void DelayLeveling();
    engine::Routine DelayLevelingRoutine();
    void SaveBalance() const;

    SceneData& _sceneData;
    engine::Ref<SceneUI> _sceneUI;
    int _priceUpgradeTowerPower = 0;
    int _priceUpgradeMoneyForEnemies = 0;
    bool _isDelayLeveling = false;
};

}  // namespace Game::Scripts::Gameplay::Tower
