/*
 * Keeps the changing economy values in the prefs store and uses the authored fields as their seeds
 * on a first run. SetInitialValues tells a first run from a later one by the marker key and leaves
 * the balance itself to BalanceData. It goes through _balanceData, so that pointer must be set
 * before the call.
 */
#include "game/config/scene_data.hpp"

#include "engine/storage/prefs.hpp"

using engine::Prefs;

int SceneData::MoneyForSimpleEnemy() const {
    return Prefs::GetInt(_moneyForSimpleEnemyKEY, 0);
}
void SceneData::SetMoneyForSimpleEnemy(int v) {
    Prefs::SetInt(_moneyForSimpleEnemyKEY, v);
}
int SceneData::MoneyForBomberEnemy() const {
    return Prefs::GetInt(_moneyForBomberEnemyKEY, 0);
}
void SceneData::SetMoneyForBomberEnemy(int v) {
    Prefs::SetInt(_moneyForBomberEnemyKEY, v);
}
int SceneData::TowersPowerStartLevel() const {
    return Prefs::GetInt(_towersPowerKEY, 0);
}
void SceneData::SetTowersPowerStartLevel(int v) {
    Prefs::SetInt(_towersPowerKEY, v);
}
int SceneData::CountTowersPowerUpgrade() const {
    return Prefs::GetInt(_countTowersPowerUpgradeKEY, 0);
}
void SceneData::SetCountTowersPowerUpgrade(int v) {
    Prefs::SetInt(_countTowersPowerUpgradeKEY, v);
}
int SceneData::CountLevelAddedMoneyPercent() const {
    return Prefs::GetInt(_countaddedMoneyPercentKEY, 0);
}
void SceneData::SetCountLevelAddedMoneyPercent(int v) {
    Prefs::SetInt(_countaddedMoneyPercentKEY, v);
}

const std::string& SceneData::EVERPLAYER() {
    // Built once, on first use, as "0EverPlayed".
    static const std::string key = std::to_string(0) + "EverPlayed";
    return key;
}

bool SceneData::EverPlayed() {
    // Only the key's presence counts, not the text stored under it.
    return Prefs::HasKey(EVERPLAYER());
}

void SceneData::SetInitialValues() {
    if (EverPlayed()) {
        _balanceData->SetBalance(true);
        return;
    }
    SetCountTowersPowerUpgrade(_countTowersPowerUpgrade);
    SetTowersPowerStartLevel(_initialTowersPower);
    SetCountLevelAddedMoneyPercent(_countAddedMoneyPercentUpgrade);
    SetMoneyForSimpleEnemy(_startMoneyForSimpleEnemy);
    SetMoneyForBomberEnemy(_startMoneyForBomberEnemy);
    // The marker is not written yet, so EverPlayed() is still false and the balance is seeded from
    // initialBalance.
    _balanceData->SetBalance(EverPlayed());
    // Last, so an interrupted first run is seeded again in full next time.
    Prefs::SetString(EVERPLAYER(), EVERPLAYER());
}
