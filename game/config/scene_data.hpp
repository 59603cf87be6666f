#pragma once
// The configuration asset: per-level tables, economy start values and the store keys of the
// economy values that change during play (read and written straight through the store).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/template.hpp"
#include "game/config/balance_data.hpp"
#include "game/config/number_enemies_in_level.hpp"

class SceneData {
  public:
    // Authored values (loaded from the configuration content).
    engine::Template _simpleEnemyPrefab;
    engine::Template _bomberEnemyPrefab;
    std::vector<NumberEnemiesInLevel> _numberEnemiesOnLevel;
    std::vector<std::pair<int, int>> _health;
    int _startMoneyForSimpleEnemy = 0;
    int _startMoneyForBomberEnemy = 0;
    std::string _moneyForSimpleEnemyKEY = "MoneyForSimpleEnemy";
    std::string _moneyForBomberEnemyKEY = "MoneyForBomberEnemy";
    BalanceData* _balanceData = nullptr;
    int _initialTowersPower = 0;
    int _countTowersPowerUpgrade = 1;
    std::string _towersPowerKEY = "TowersPower";
    std::string _countTowersPowerUpgradeKEY = "CountTowersPowerUpgradeKEY";
    int _initialPercentAddedMoney = 1;
    int _countAddedMoneyPercentUpgrade = 1;
    std::string _addedMoneyPercentKEY = "AddedMoneyPercent";
    std::string _countaddedMoneyPercentKEY = "CountaddedMoneyPercentKEY";
    std::vector<engine::Color> healthColor;
    std::vector<float> healthScale;

    const engine::Template& SimpleEnemyPrefab() const { return _simpleEnemyPrefab; }
    const engine::Template& BomberEnemyPrefab() const { return _bomberEnemyPrefab; }
    const std::vector<NumberEnemiesInLevel>& NumberEnemiesOnLevel() const {
        return _numberEnemiesOnLevel;
    }
    const std::vector<std::pair<int, int>>& Health() const { return _health; }
    BalanceData& GetBalanceData() const { return *_balanceData; }
    const std::vector<engine::Color>& HealthColor() const { return healthColor; }
    const std::vector<float>& HealthScale() const { return healthScale; }
    int PercentAddedMoneyForEnemiesDeath() const { return _initialPercentAddedMoney; }

    // Straight through the store: nothing cached.
    int MoneyForSimpleEnemy() const;
    void SetMoneyForSimpleEnemy(int value);
    int MoneyForBomberEnemy() const;
    void SetMoneyForBomberEnemy(int value);
    int TowersPowerStartLevel() const;
    void SetTowersPowerStartLevel(int value);
    int CountTowersPowerUpgrade() const;
    void SetCountTowersPowerUpgrade(int value);
    int CountLevelAddedMoneyPercent() const;
    void SetCountLevelAddedMoneyPercent(int value);

    static const std::string& EVERPLAYER();
    static bool EverPlayed();

    // Seeds the economy on the very first run (marker written last), else loads the balance.
    void SetInitialValues();
};
