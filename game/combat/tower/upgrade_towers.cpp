/*
 * Sells the two upgrades and pays for kills, with the levels and amounts held in SceneData. A
 * purchase runs in a fixed order: Pay takes the cached price, the new level is stored, the lock
 * starts, and the labels are refreshed, which also computes the next price. The constructor does
 * that refresh once without animation, because the price members start at 0. Upgrade levels and
 * kill rewards pass through StoredAmount, which clamps negatives, before they are used. The
 * balance is saved at the end of a purchase.
 */
#include "game/combat/tower/upgrade_towers.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/routines/waits.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/enemy/enemy_simple.hpp"
#include "game/common/saturating.hpp"
#include "game/config/scene_data.hpp"
#include "game/config/stored_in_range.hpp"
#include "game/sound/play_sound.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/scene_ui.hpp"

namespace Game::Scripts::Gameplay::Tower {
namespace {

constexpr float kButtonPopScale = 1.15f;
constexpr float kPricePopScale = 1.25f;
// Growing and shrinking take this long each, so a button's pop lasts 0.5 s, as long as the price
// count and the purchase lock.
constexpr float kPopSeconds = 0.25f;
constexpr float kCountSeconds = 0.5f;

std::string LevelText(int level) {
    return "level  " + std::to_string(level);
}

// Saved amounts and levels are untrusted: a negative one would take money for a kill or give
// a negative price.
int StoredAmount(const std::string& key, int stored, void (SceneData::*store)(int),
                 SceneData& data) {
    // The setter comes in as a member pointer, so one helper serves both levels and both rewards;
    // a stored -5 is clamped to 0.
    return game::KeepStoredInRange(key, stored, game::ClampToRange(stored, 0, game::kIntMax),
                                   [&](int value) { (data.*store)(value); });
}

// v grows by v / d (truncated; nothing when d is 0), and by at least 1.
int GrownAmount(int amount, int divisor) {
    // 50 with divisor 10 grows to 55, while 5 with divisor 10 has a quotient of 0 and still grows
    // to 6.
    const int quotient = divisor == 0 ? 0 : amount / divisor;
    return game::SaturatingAdd(amount, quotient > 1 ? quotient : 1);
}

}  // namespace

UpgradeTowers::UpgradeTowers(SceneData& sceneData, SceneUI& sceneUI)
    : _sceneData(sceneData), _sceneUI(sceneUI) {
    UpdateTowersPower(true);
    UpgradeMoneyForEnemiesUI(true);
}

// Neither level has a top: a start power above what a tower can gain from rows still counts in
// its fights. Only a negative stored level is corrected.
int UpgradeTowers::TowerPower() const {
    return StoredAmount(_sceneData._countTowersPowerUpgradeKEY,
                        _sceneData.CountTowersPowerUpgrade(),
                        &SceneData::SetCountTowersPowerUpgrade, _sceneData);
}

int UpgradeTowers::MoneyLevel() const {
    return StoredAmount(_sceneData._countaddedMoneyPercentKEY,
                        _sceneData.CountLevelAddedMoneyPercent(),
                        &SceneData::SetCountLevelAddedMoneyPercent, _sceneData);
}

int UpgradeTowers::UpdatePrice(int level) const {
    if (level == 1)
        return kDefaultPrice;
    // Level 3 costs 100 + 2 * 100 = 300. The product is formed in 64 bits, so a huge level ends at
    // the int limit instead of overflowing.
    return game::SaturateToInt(std::int64_t{kDefaultPrice} +
                               (std::int64_t{level} - 1) * kPriceIncreaseAmount);
}

bool UpgradeTowers::Pay(int price) {
    BalanceData& balance = _sceneData.GetBalanceData();
    // The lock is tested before the balance, so a tap during it is ignored without the refused
    // sound.
    if (_isDelayLeveling)
        return false;
    if (balance.Balance() < price) {
        // The dim button's tap gets the refused answer, not only the tap every button makes.
        game::PlaySound(*_sceneUI, game::sounds::kRefused);
        return false;
    }
    // The old amount is kept because ChangesBalance needs it after the new one is set: a price of
    // 100 turns 250 into 150.
    const int before = balance.Balance();
    balance.Balance(game::SaturatingSub(before, price));
    balance.ChangesBalance(_sceneUI->GameWindow().BalanceText(), before);
    return true;
}

void UpgradeTowers::UpgradeTower() {
    if (!Pay(_priceUpgradeTowerPower))
        return;
    _sceneData.SetCountTowersPowerUpgrade(game::SaturatingAdd(TowerPower(), 1));
    PurchasePossibilityCheck(false);
    game::PlaySound(*_sceneUI, game::sounds::kPurchase);
    _isDelayLeveling = true;
    _sceneData.SetTowersPowerStartLevel(
        game::SaturatingAdd(_sceneData.TowersPowerStartLevel(), kNumberAddedTowerPower));
    DelayLeveling();
    UpdateTowersPower(false);
    // Raised once the level and the start power are stored, so handlers can read the new values.
    OnUpgradeTower.Raise(kNumberAddedTowerPower);
    SaveBalance();
}

void UpgradeTowers::UpgradeMoneyForEnemies() {
    if (!Pay(_priceUpgradeMoneyForEnemies))
        return;
    _sceneData.SetCountLevelAddedMoneyPercent(game::SaturatingAdd(MoneyLevel(), 1));
    PurchasePossibilityCheck(false);
    game::PlaySound(*_sceneUI, game::sounds::kPurchase);
    _isDelayLeveling = true;
    // This number divides the reward rather than multiplying it: 20 adds a twentieth, which is 5
    // percent.
    const int divisor = _sceneData.PercentAddedMoneyForEnemiesDeath();
    _sceneData.SetMoneyForSimpleEnemy(GrownAmount(
        StoredAmount(_sceneData._moneyForSimpleEnemyKEY, _sceneData.MoneyForSimpleEnemy(),
                     &SceneData::SetMoneyForSimpleEnemy, _sceneData),
        divisor));
    _sceneData.SetMoneyForBomberEnemy(GrownAmount(
        StoredAmount(_sceneData._moneyForBomberEnemyKEY, _sceneData.MoneyForBomberEnemy(),
                     &SceneData::SetMoneyForBomberEnemy, _sceneData),
        divisor));
    DelayLeveling();
    UpgradeMoneyForEnemiesUI(false);
    SaveBalance();
}

void UpgradeTowers::TempZatemPomeniat(EnemyBase& enemy) {
    BalanceData& balance = _sceneData.GetBalanceData();
    const int before = balance.Balance();
    // An enemy without an EnemySimple component is paid the bomber amount.
    const int reward =
        enemy.GetComponent<EnemySimple>()
            ? StoredAmount(_sceneData._moneyForSimpleEnemyKEY, _sceneData.MoneyForSimpleEnemy(),
                           &SceneData::SetMoneyForSimpleEnemy, _sceneData)
            : StoredAmount(_sceneData._moneyForBomberEnemyKEY, _sceneData.MoneyForBomberEnemy(),
                           &SceneData::SetMoneyForBomberEnemy, _sceneData);
    balance.Balance(game::SaturatingAdd(before, reward));
    balance.ChangesBalance(_sceneUI->GameWindow().BalanceText(), before);
}

void UpgradeTowers::CheckBackground(const char* upgradeType, int price, bool isStartLevel) const {
    const bool affordable = _sceneData.GetBalanceData().Balance() >= price;
    if (isStartLevel || !affordable)
        _sceneUI->GameWindow().ChangeStateUpgrade(upgradeType, affordable);
}

void UpgradeTowers::PurchasePossibilityCheck(bool isStartLevel) {
    // Both are tested after either purchase, since the two upgrades draw on the same balance.
    CheckBackground("money", _priceUpgradeMoneyForEnemies, isStartLevel);
    CheckBackground("power", _priceUpgradeTowerPower, isStartLevel);
}

void UpgradeTowers::UpdateTowersPower(bool isStartGame) {
    UI::GameWindow& window = _sceneUI->GameWindow();
    RefreshLabels({window.UpgradeTowerPowerButton().transform(), window.TowersPowerLevelUpgrade(),
                   window.TowersPowerPriceUpgrade()},
                  TowerPower(), _priceUpgradeTowerPower, isStartGame);
}

void UpgradeTowers::UpgradeMoneyForEnemiesUI(bool isStartGame) {
    UI::GameWindow& window = _sceneUI->GameWindow();
    RefreshLabels({window.UpgradeMoneyButton().transform(), window.MoneyLevelUpgrade(),
                   window.MoneyPriceUpgrade()},
                  MoneyLevel(), _priceUpgradeMoneyForEnemies, isStartGame);
}

void UpgradeTowers::RefreshLabels(const UpgradeLabels& labels, int level, int& priceField,
                                  bool isStartGame) {
    // priceField refers to the member about to be replaced, so the old value is read first for the
    // count: from 200 to 300 when level 2 becomes 3.
    const int oldPrice = priceField;
    labels.level.SetText(LevelText(level));
    priceField = UpdatePrice(level);
    labels.price.SetText(std::to_string(priceField));
    if (isStartGame)
        return;
    // The tweens outlive this call and the temporary labels, so the callbacks hold their own Refs
    // and check them when they run.
    engine::Ref<engine::Transform> button = labels.button;
    engine::tween::Scale(labels.button, kButtonPopScale, kPopSeconds).OnComplete([button] {
        if (engine::Transform* b = button.Get())
            engine::tween::Scale(*b, 1.0f, kPopSeconds);
    });
    // No shrink is chained here: the price stays enlarged until the count below ends and scales it
    // back.
    engine::tween::Scale(labels.price.transform(), kPricePopScale, kPopSeconds);
    engine::Ref<engine::Text> label = labels.price;
    const int newPrice = priceField;
    labels.price.world()
        .Use<engine::TweenSystem>()
        .Value<int>(oldPrice, newPrice, kCountSeconds,
                    [label](int counter) {
                        if (engine::Text* t = label.Get())
                            t->SetText(std::to_string(counter));
                    })
        .SetTarget(labels.price)
        .OnComplete([label, newPrice] {
            if (engine::Text* t = label.Get()) {
                t->SetText(std::to_string(newPrice));
                engine::tween::Scale(t->transform(), 1.0f, kPopSeconds);
            }
        });
}

void UpgradeTowers::DelayLeveling() {
    // This class is an Object, not a Behaviour, so the routine is started on the UI world's
    // scheduler under this object's Id().
    _sceneUI->world().routines().Start(DelayLevelingRoutine(), Id(), true);
}

engine::Routine UpgradeTowers::DelayLevelingRoutine() {
    // Real time keeps the lock at half a second even while game time is slowed or paused.
    co_await engine::WaitForSecondsRealtime(kDelayLevelingSeconds);
    // The only place that lifts the lock; until the routine gets here, Pay refuses both upgrades.
    _isDelayLeveling = false;
}

void UpgradeTowers::SaveBalance() const {
    _sceneData.GetBalanceData().SaveBalance();
}

}  // namespace Game::Scripts::Gameplay::Tower
