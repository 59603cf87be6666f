// The two upgrades and the kill reward in the booted game, past level 1 so the buttons show.
#include <gmock/gmock.h>

#include "engine/storage/prefs.hpp"
#include "engine/ui/image.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/combat/tower/upgrade_towers.hpp"
#include "game/common/saturating.hpp"
#include "game/config/running_config.hpp"
#include "game/config/scene_data.hpp"
#include "game/ui/widget_factory.hpp"
#include "support/game_fixture.hpp"

using engine::Prefs;
using Game::Scripts::Gameplay::Tower::UpgradeTowers;

namespace {

// Buys the upgrades through the real buttons of a booted game and checks what each purchase does
// to the balance, levels, prices, labels and button backgrounds. `SetUp` boots with a stored level
// and collects in `raised` what `OnUpgradeTower` announces. The amounts live in the running
// configuration's `SceneData`, while `Prefs` shows what has been saved. Tests on stored levels
// build a second `UpgradeTowers` over the same data, because levels are read and corrected on
// construction.
class Upgrades : public test::GameFixture {
  protected:
    void SetUp() override {
        UseUpgradesFromLevelOne();
        // Stored before `Boot`, so that the game starts from it.
        Prefs::SetInt("Level", 2);
        Boot();
        Settle();
        upgrades().OnUpgradeTower.Subscribe([this](int added) { raised.push_back(added); });
    }
    UpgradeTowers& upgrades() { return manager().Gameplay().UpgradeTowers(); }
    SceneData& data() { return world.Use<game::RunningConfig>().Data(); }
    // A purchase only switches backgrounds off, so without the refresh a raised balance could
    // leave a button looking unaffordable.
    void SetBalance(int money) {
        data().GetBalanceData().Balance(money);
        // A level load shows what the new balance affords.
        upgrades().PurchasePossibilityCheck(true);
    }
    int Balance() { return data().GetBalanceData().Balance(); }
    // Relies on `FlatSprite` giving an equal sprite each time for the same colour.
    bool BackgroundOn(MyButton& button) {
        return button.gameObject().GetComponent<engine::Image>()->sprite() ==
               game::FlatSprite(content.ui.colours.upgradeOn);
    }
    std::vector<int> raised;
};

struct PowerPurchase {
    const char* name;
    int balance;
    int balanceAfter;
    // The background is judged by the price just paid: 150 left is above 100, so it stays on
    // although the next level costs 200.
    bool powerBackgroundAfter;
};

class TowerPowerPurchase : public Upgrades, public ::testing::WithParamInterface<PowerPurchase> {};

TEST_P(TowerPowerPurchase, PaysTheLevelPriceRaisesTheLevelAndOnlySwitchesBackgroundsOff) {
    const PowerPurchase& c = GetParam();
    SetBalance(c.balance);
    ASSERT_TRUE(BackgroundOn(gameWindow().UpgradeTowerPowerButton()));
    const int towersPower = data().TowersPowerStartLevel();
    Click(gameWindow().UpgradeTowerPowerButton());
    EXPECT_EQ(Balance(), c.balanceAfter);
    EXPECT_EQ(Prefs::GetInt("Balance", -1), c.balanceAfter) << "a purchase saves the balance";
    EXPECT_EQ(data().CountTowersPowerUpgrade(), 2);
    EXPECT_EQ(data().TowersPowerStartLevel(), towersPower + 1);
    // The price is 100 times the level: level 1 cost 100, level 2 asks 200.
    EXPECT_EQ(upgrades().PriceUpgradeTowerPower(), 200);
    EXPECT_EQ(gameWindow().TowersPowerLevelUpgrade().text(), "level  2");
    EXPECT_THAT(raised, ::testing::ElementsAre(1));
    EXPECT_EQ(BackgroundOn(gameWindow().UpgradeTowerPowerButton()), c.powerBackgroundAfter)
        << "compared with the price just paid";
    // The balance label counts towards its new value over time, so the texts are read only after
    // settling.
    Settle();
    EXPECT_EQ(gameWindow().TowersPowerPriceUpgrade().text(), "200");
    EXPECT_EQ(gameWindow().BalanceText().text(), std::to_string(c.balanceAfter));

    // Past the lock-out the new price holds: 200 is more than either balance left.
    Click(gameWindow().UpgradeTowerPowerButton());
    EXPECT_EQ(Balance(), c.balanceAfter);
    EXPECT_EQ(raised.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Balances, TowerPowerPurchase,
                         ::testing::Values(PowerPurchase{"justEnough", 150, 50, false},
                                           PowerPurchase{"stillAboveThePricePaid", 250, 150, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Upgrades, AFirstPurchaseLeavesTheOtherBackgroundOffWhenItCannotBePaidAnyMore) {
    SetBalance(150);
    ASSERT_TRUE(BackgroundOn(gameWindow().UpgradeMoneyButton()));
    Click(gameWindow().UpgradeTowerPowerButton());
    EXPECT_FALSE(BackgroundOn(gameWindow().UpgradeMoneyButton())) << "50 is below its 100";
}

TEST_F(Upgrades, TwoClicksWithinHalfASecondBuyOnceAndTheLockEndsOnTheRealClock) {
    SetBalance(10000);
    Click(gameWindow().UpgradeTowerPowerButton());
    Click(gameWindow().UpgradeMoneyButton());  // both share the lock
    Click(gameWindow().UpgradeTowerPowerButton());
    // Only the first click pays: 10000 - 100 = 9900. The other two meet the lock and are dropped,
    // not queued.
    EXPECT_EQ(Balance(), 9900);
    EXPECT_EQ(data().CountTowersPowerUpgrade(), 2);
    EXPECT_EQ(data().CountLevelAddedMoneyPercent(), 1);
    // The lock has run out after these ticks, so the next click pays the level 2 price: 9900 - 200
    // = 9700.
    Tick(30);
    Click(gameWindow().UpgradeTowerPowerButton());
    EXPECT_EQ(Balance(), 9700);
    EXPECT_EQ(data().CountTowersPowerUpgrade(), 3);
}

TEST_F(Upgrades, MoneyUpgradeGrowsEachAmountByATenthAndAtLeastOne) {
    ASSERT_EQ(data().PercentAddedMoneyForEnemiesDeath(), 10);
    // Ten percent of 5 is only 0.5, so the least step of one applies and gives 6. Ten percent of
    // 25 is 2.5, which adds 2 and gives 27.
    data().SetMoneyForSimpleEnemy(5);
    data().SetMoneyForBomberEnemy(25);
    // A balance equal to the price is enough and leaves 0.
    SetBalance(100);
    Click(gameWindow().UpgradeMoneyButton());
    EXPECT_EQ(data().MoneyForSimpleEnemy(), 6);
    EXPECT_EQ(data().MoneyForBomberEnemy(), 27);
    EXPECT_EQ(data().CountLevelAddedMoneyPercent(), 2);
    EXPECT_EQ(gameWindow().MoneyLevelUpgrade().text(), "level  2");
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(raised.empty()) << "only tower power is announced";
}

TEST_F(Upgrades, AnUnaffordableClickChangesNothing) {
    SetBalance(99);
    Click(gameWindow().UpgradeTowerPowerButton());
    Click(gameWindow().UpgradeMoneyButton());
    EXPECT_EQ(Balance(), 99);
    EXPECT_EQ(data().CountTowersPowerUpgrade(), 1);
    EXPECT_EQ(data().CountLevelAddedMoneyPercent(), 1);
    // A refused click does not start the lock, so a purchase is possible as soon as the money is
    // there.
    EXPECT_FALSE(upgrades().IsDelayLeveling());
}

struct StoredLevel {
    const char* name;
    int stored;
    // What construction makes of `stored`: a negative level becomes 0, and anything from 0 to
    // `kIntMax` is kept.
    int read;
    int price;
};

class StoredUpgradeLevel : public Upgrades, public ::testing::WithParamInterface<StoredLevel> {};

// Saved levels are untrusted: a negative one would make a price that pays the player.
TEST_P(StoredUpgradeLevel, IsReadInRangeAndPricedFromThere) {
    const StoredLevel& c = GetParam();
    data().SetCountTowersPowerUpgrade(c.stored);
    // The money level is negative only in the negative row and 0 in the others, so its price and
    // label come out as 0 in every row.
    data().SetCountLevelAddedMoneyPercent(c.stored < 0 ? c.stored : 0);
    // The booted game's own object has already read its levels; only a new one takes in the values
    // stored above. Its constructor also writes the level labels checked below.
    UpgradeTowers fresh(data(), ui());
    EXPECT_EQ(fresh.TowerPower(), c.read);
    EXPECT_EQ(data().CountTowersPowerUpgrade(), c.read) << "stored again corrected";
    EXPECT_EQ(fresh.PriceUpgradeTowerPower(), c.price);
    EXPECT_EQ(gameWindow().TowersPowerLevelUpgrade().text(), "level  " + std::to_string(c.read));
    EXPECT_EQ(fresh.PriceUpgradeMoneyForEnemies(), 0);
    EXPECT_EQ(gameWindow().MoneyLevelUpgrade().text(), "level  0");
}

// 250 gives 250 * 100 = 25000. For `kIntMax` the product does not fit an int, so the price stays
// at `kIntMax`.
INSTANTIATE_TEST_SUITE_P(
    Levels, StoredUpgradeLevel,
    ::testing::Values(StoredLevel{"missing", 0, 0, 0}, StoredLevel{"negative", -7, 0, 0},
                      StoredLevel{"aboveWhatRowsGive", 250, 250, 25000},
                      StoredLevel{"top", game::kIntMax, game::kIntMax, game::kIntMax}),
    [](const auto& info) { return std::string(info.param.name); });

// A start power above what rows can give a tower still helps in its fights, so the level goes
// on up; at the top of the range it saturates and the price never wraps.
TEST_F(Upgrades, PowerIsSoldPastNinetyNineAndSaturatesAtTheTop) {
    data().SetCountTowersPowerUpgrade(Game::Scripts::Gameplay::TowerView::kMaxPower);
    UpgradeTowers fresh(data(), ui());
    data().GetBalanceData().Balance(1000000);
    fresh.UpgradeTower();
    // Level 99 costs 99 * 100 = 9900, and the purchase goes on to level 100.
    EXPECT_EQ(Balance(), 1000000 - 9900);
    EXPECT_EQ(data().CountTowersPowerUpgrade(), 100);
    EXPECT_EQ(fresh.PriceUpgradeTowerPower(), 10000);

    data().SetCountTowersPowerUpgrade(game::kIntMax);
    UpgradeTowers top(data(), ui());
    // Exactly the saturated price, so the purchase still goes through: it takes the whole balance
    // while the level cannot rise any further.
    data().GetBalanceData().Balance(game::kIntMax);
    top.UpgradeTower();
    EXPECT_EQ(data().CountTowersPowerUpgrade(), game::kIntMax);
    EXPECT_EQ(top.PriceUpgradeTowerPower(), game::kIntMax);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(Upgrades, AKillPaysByKindAndSavesNothing) {
    data().SetMoneyForSimpleEnemy(7);
    data().SetMoneyForBomberEnemy(30);
    SetBalance(10);
    // Relies on the list's order: the first enemy pays the simple amount, 10 + 7 = 17, and the
    // last the bomber's, 17 + 30 = 47.
    const auto& enemies = manager().Enemies();
    upgrades().TempZatemPomeniat(*enemies.front());
    EXPECT_EQ(Balance(), 17);
    upgrades().TempZatemPomeniat(*enemies.back());
    EXPECT_EQ(Balance(), 47);
    // A kill changes the balance only in memory. The default of -1 also covers a balance that was
    // never saved.
    EXPECT_NE(Prefs::GetInt("Balance", -1), 47);
}

}  // namespace
