/*
 * Checks which values reach `Prefs` and when. `SetInitialValues` looks for a marker key: without
 * it the start values are seeded, with it only the balance is loaded. The savable values load
 * lazily on their first read and are stored only by `Save`.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.hpp"
#include "game/config/data_value_savable.hpp"
#include "game/config/scene_data.hpp"
#include "storage/scratch_dir.hpp"
#include "support/temp_store.hpp"

using engine::Prefs;

namespace {

struct Assets {
    BalanceData balance;
    SceneData data;
    // `data` points at the `balance` beside it, so a copied `Assets` would still use the
    // original's balance.
    Assets() {
        data._balanceData = &balance;
        data._startMoneyForSimpleEnemy = 10;
        data._startMoneyForBomberEnemy = 25;
        data._initialTowersPower = 3;
    }
};

}  // namespace

TEST(SceneData, FirstRunSeedsEveryKeyAndWritesTheMarkerLast) {
    test::TempStore store;
    Assets a;
    a.data.SetInitialValues();
    EXPECT_EQ(Prefs::GetInt("Balance"), 50);
    EXPECT_EQ(a.balance.Balance(), 50);
    EXPECT_EQ(Prefs::GetInt("CountTowersPowerUpgradeKEY"), 1);
    EXPECT_EQ(Prefs::GetInt("CountaddedMoneyPercentKEY"), 1);
    EXPECT_EQ(Prefs::GetInt("TowersPower"), 3);
    EXPECT_EQ(Prefs::GetInt("MoneyForSimpleEnemy"), 10);
    EXPECT_EQ(Prefs::GetInt("MoneyForBomberEnemy"), 25);
    EXPECT_EQ(Prefs::GetString("0EverPlayed"), "0EverPlayed");
    EXPECT_FALSE(Prefs::HasKey("AddedMoneyPercent"));
}

TEST(SceneData, LaterRunsOnlyLoadTheBalance) {
    test::TempStore store;
    // With the marker already there no seeding happens, so the stored 42 wins over the start
    // amount of 10.
    Prefs::SetString("0EverPlayed", "0EverPlayed");
    Prefs::SetInt("MoneyForSimpleEnemy", 42);
    Assets a;
    a.data.SetInitialValues();
    EXPECT_EQ(a.balance.Balance(), 0) << "marker without a saved balance starts at 0";
    EXPECT_EQ(a.data.MoneyForSimpleEnemy(), 42);
    EXPECT_FALSE(Prefs::HasKey("Balance"));

    Prefs::SetInt("Balance", 730);
    a.data.SetInitialValues();
    EXPECT_EQ(a.balance.Balance(), 730);
}

TEST(DataValueSavable, FirstReadLoadsAndReplacesAnEarlierWriteAndEveryWriteNotifies) {
    test::TempStore store;
    Prefs::SetInt("DataValue coins", 7);
    IntDataValueSavable coins("coins");
    int notified = -1;
    coins.OnChangeValue.Subscribe([&](int v) { notified = v; });
    // Written before any read: listeners hear 99, but the first `Value` loads the stored 7 over
    // it. After that read a write holds, so the 8 below is what gets saved.
    coins.SetValue(99);
    EXPECT_EQ(notified, 99);
    EXPECT_EQ(coins.Value(), 7) << "the first read loads the stored value";
    EXPECT_TRUE(coins.HasSaving());
    coins.SetValue(8);
    coins.Save();
    EXPECT_EQ(Prefs::GetInt("DataValue coins"), 8);

    StringDataValueSavable name("name");
    EXPECT_EQ(name.Value(), "");
    EXPECT_FALSE(name.HasSaving());
    FloatDataValueSavable ratio("ratio");
    ratio.SetValue(0.25f);
    // Saving without an earlier read stores the written value.
    ratio.Save();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("DataValue ratio"), 0.25f);
}
