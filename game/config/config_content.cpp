/*
 * Turns the configuration file's root node into checked values, section by section, and stops with
 * a ContentError at the first one that is missing, mistyped or out of range. The per-level tables
 * take their minimum length from the caller, the health stage tables from a constant here.
 * Cross-field rules, such as a minimum not above its maximum, are checked after the single reads.
 */
#include "game/config/config_content.hpp"

namespace game {
namespace {

// The most enemies a level may field: the pool grows as needed, and this is the crowd the
// frame benchmarks measure.
constexpr int kMaxEnemiesPerLevel = 60;

}  // namespace

ConfigContent ConfigContent::Load(const ContentNode& r, std::size_t rows) {
    ConfigContent content;
    SceneData& d = content.sceneData;

    ContentNode counts = r["numberEnemiesOnLevel"];
    // `rows` is only a minimum: a longer table is accepted and read to its end.
    std::size_t nCounts = counts.ArraySize(rows);
    for (std::size_t i = 0; i < nCounts; ++i)
        d._numberEnemiesOnLevel.push_back({counts[i]["nameLevel"].String(),
                                           counts[i]["numberEnemies"].Int(1, kMaxEnemiesPerLevel)});

    ContentNode health = r["health"];
    std::size_t nHealth = health.ArraySize(rows);
    for (std::size_t i = 0; i < nHealth; ++i) {
        ContentNode row = health[i];
        // ArraySize has already refused a shorter row, so the comparison is there for a longer
        // one.
        if (row.ArraySize(2) != 2)
            row.Fail("expected [minimum, maximum]");
        // Equal bounds are allowed: [5, 5] passes, [6, 5] is refused.
        int lo = row[0].Int(1, 1000000), hi = row[1].Int(1, 1000000);
        if (lo > hi)
            row.Fail("expected the minimum not above the maximum");
        d._health.emplace_back(lo, hi);
    }

    d._startMoneyForSimpleEnemy = r["startMoneyForSimpleEnemy"].Int(0, 1000000);
    d._startMoneyForBomberEnemy = r["startMoneyForBomberEnemy"].Int(0, 1000000);
    d._initialTowersPower = r["initialTowersPower"].Int(0, 99);
    d._countTowersPowerUpgrade = r["countTowersPowerUpgrade"].Int(1, 99);
    d._initialPercentAddedMoney = r["initialPercentAddedMoney"].Int(1, 1000000);
    d._countAddedMoneyPercentUpgrade = r["countAddedMoneyPercentUpgrade"].Int(1, 1000000);

    constexpr std::size_t kHealthStages = 6;
    ContentNode colours = r["healthColor"];
    std::size_t nColours = colours.ArraySize(kHealthStages);
    for (std::size_t i = 0; i < nColours; ++i)
        d.healthColor.push_back(colours[i].Color());
    ContentNode scales = r["healthScale"];
    std::size_t nScales = scales.ArraySize(kHealthStages);
    for (std::size_t i = 0; i < nScales; ++i) {
        float s = scales[i].Float();
        // Zero is refused along with negative scales.
        if (s <= 0)
            scales[i].Fail("expected a scale above 0");
        d.healthScale.push_back(s);
    }

    content.initialBalance = r["balance"]["initialBalance"].Int(0, 1000000000);
    return content;
}

}  // namespace game
