// A level's set-up, kill counting and outcomes in the booted game, on levels made for the test.
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio_system.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/image.hpp"
#include "game/combat/enemy/enemy_bomber.hpp"
#include "game/combat/enemy/enemy_simple.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/config/running_config.hpp"
#include "game/config/scene_data.hpp"
#include "game/flow/level_template.hpp"
#include "game/publishing/my_ads_manager.hpp"
#include "game/sound/sound_names.hpp"
#include "support/board_fixture.hpp"
#include "support/run_seconds.hpp"

using engine::Prefs;
using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyBomber;
using Game::Scripts::Gameplay::TowerView;
using test::RunSeconds;

namespace {

// The fifth lane closes a row, so users of this table take the index modulo 5 and a sixth point
// falls back on the x of the first, 2.4.
constexpr float kLanes[] = {2.4f, 1.2f, 0.0f, -1.2f, -2.4f};

class LevelTest : public test::BoardFixture {
  protected:
    // The first catalogue entry becomes `level`, with `total` enemies.
    void UseLevel(const game::LevelDefinition& level, int total) {
        content.flow.catalogue.levels[0] = game::MakeLevelTemplate(level);
        // The enemy total is kept in the scene data, apart from the template, so entry 0 of both
        // lists has to change together for the first level to be consistent.
        content.config.sceneData._numberEnemiesOnLevel[0]._numberEnemies = total;
    }
    // Start points stand at z 8 and base points from z 10 on, both spread over the lanes in index
    // order, so a test can work out an enemy's expected place from its index alone.
    static game::LevelDefinition Define(int starts, int bases) {
        game::LevelDefinition level;
        level.name = "Test level";
        // Of the two flags, the first marks an ordinary enemy and the second a bomber. With both
        // false the point stays empty.
        for (int i = 0; i < starts; ++i)
            level.startSpawnPoints.push_back({{kLanes[i % 5], 0, 8}, true, false});
        // The division is on integers, which puts five points in a row and the next row 1.2
        // deeper: points 0 to 4 lie at z 10, and point 5 lies at x 2.4, z 11.2.
        for (int i = 0; i < bases; ++i)
            level.baseSpawnPoints.push_back({{kLanes[i % 5], 0, 10.0f + 1.2f * (i / 5)}});
        return level;
    }
    // Towers with no power shoot nothing, so every enemy lives through the turn.
    void DisarmTowers() {
        // This changes the towers that exist now, so it has to come after the boot. Tests that
        // read enemies by index or count a wave rely on it, since a kill in the turn would shorten
        // the list.
        for (const auto& tower : manager().Towers())
            tower->SetTowerPower(0);
    }
    // A one-block figure on a free cell of the far row; a turn starts.
    void DropOneBlock(int x) {
        // Row 4 is the far row and x picks the cell in it. A test that drops more than once passes
        // a different x each time, because the earlier block may still hold its cell.
        FigureView& figure = Offer(kOneBlock);
        DragOver(figure, {{x, 4}});
    }
    // The damage equals the health left, so one hit is enough whatever health the enemy drew.
    void Kill(EnemyBase& enemy) { enemy.TakeDamage(enemy.CurrentHp(), false); }
    int Balance() { return world.Use<game::RunningConfig>().Balance().Balance(); }
    // A placed enemy standing against the tower of `lane`, with `health`.
    EnemyBase& AtTower(int lane, int health) {
        // The enemy comes straight from the pool and not through the level's own spawning. The
        // spot gives it a position 0.6 in front of the tower at ground height, close enough to
        // meet the tower on the next tick.
        engine::Transform& spot = world.CreateObject("Spot").transform();
        engine::Vec3 tower =
            manager().Towers()[static_cast<std::size_t>(lane)]->transform().position();
        spot.SetPosition({tower.x, 0, tower.z + 0.6f});
        EnemyBase& enemy = manager().Gameplay().EnemyPool().GetEnemy(spot, nullptr, "EnemySimple");
        enemy.SetStartHealth(health);
        return enemy;
    }
};

TEST_F(LevelTest, StartPointsPlaceTheirKindAndSkipEmptyOnes) {
    game::LevelDefinition def = Define(0, 5);
    // One point of each kind: a bomber, an ordinary enemy and an empty one. Three points therefore
    // give two enemies, with the bomber first in the list.
    def.startSpawnPoints = {{{kLanes[0], 0, 8}, false, true},
                            {{kLanes[1], 0, 8}, true, false},
                            {{kLanes[2], 0, 8}, false, false}};
    UseLevel(def, 12);
    Boot();
    EXPECT_EQ(level().CountSpawnedEnemies(), 2);
    ASSERT_EQ(level().TempEnemies().size(), 2u);
    EXPECT_NE(dynamic_cast<EnemyBomber*>(level().TempEnemies()[0].Get()), nullptr);
    EXPECT_EQ(level().BomberCount(), 0) << "start bombers are not the waves'";
    // Row 0 holds the health range of the first level. Wave bombers get double the draw, so the
    // upper bound is what tells a start bomber from one of those.
    const auto [lo, hi] = content.config.sceneData.Health()[0];
    for (const auto& enemy : level().TempEnemies()) {
        EXPECT_GE(enemy->MaxHp(), lo) << "start bombers keep the drawn health";
        EXPECT_LE(enemy->MaxHp(), hi);
    }
    // The label counts kills still to make, not enemies on the board: 12 with two placed and ten
    // yet to come.
    EXPECT_EQ(gameWindow().EnemyCounterUI().text(), "LEFT: 12");
}

TEST_F(LevelTest, ThePoolIsBuiltOnceWithSixtyHiddenNamedEnemies) {
    // With no start points nothing leaves the pool at boot, which is why all sixty can be expected
    // inactive below.
    UseLevel(Define(0, 5), 10);
    Boot();
    const auto& enemies = manager().Enemies();
    ASSERT_EQ(enemies.size(), 60u);
    for (int i = 0; i < 60; ++i) {
        const EnemyBase& enemy = *enemies[static_cast<std::size_t>(i)];
        // The pool holds 40 simple enemies followed by 20 bombers, and each kind is numbered from
        // 0: index 39 is "EnemySimple (39)" and index 40 is "EnemyBomber (0)".
        const bool simple = i < 40;
        EXPECT_EQ(enemy.gameObject().name(), (simple ? "EnemySimple (" : "EnemyBomber (") +
                                                 std::to_string(simple ? i : i - 40) + ")");
        EXPECT_EQ(enemy.GetComponent<Game::Scripts::Gameplay::EnemySimple>() != nullptr, simple);
        EXPECT_FALSE(enemy.gameObject().activeSelf());
        EXPECT_EQ(enemy.ModelTransform().localScale().x, content.config.sceneData.HealthScale()[0]);
        // Addresses are compared here, not colours: the enemies share the one object in the
        // running configuration, so a copy per enemy would fail.
        EXPECT_EQ(enemy.HealthColor(), &world.Use<game::RunningConfig>().Data().HealthColor());
    }
}

// An enemy the old level placed goes back to the pool alive at a restart and still reports to
// the level (a stray arrow or a fight left from before can still hit it): that is no kill, and
// kills plus the living stay the enemies placed.
TEST_F(LevelTest, ADeathOfAnEnemyTheLevelNeverPlacedIsNoKill) {
    UseLevel(Define(3, 5), 30);
    Play();
    DropOneBlock(0);
    RunSeconds(world, kTurnSeconds);  // a wave joins the three
    Click(gameWindow().RestartButton());
    Level& fresh = level();
    EnemyBase* hidden = nullptr;
    // Being inactive is not enough, as a killed enemy must not be picked; the test needs one that
    // can still die. Where several match, the last one is kept, and any of them would do.
    for (const auto& enemy : manager().Enemies())
        if (!enemy->gameObject().activeSelf() && enemy->IsAlive())
            hidden = enemy.Get();
    ASSERT_TRUE(hidden) << "an enemy of the old level waits in the pool";
    Kill(*hidden);
    EXPECT_EQ(fresh.CountDeathEmemies(), 0);
    Kill(*fresh.TempEnemies().front());
    EXPECT_EQ(fresh.CountDeathEmemies(), 1);
    // With three start enemies and one of them killed this reads 1 + 2 = 3. The earlier death of
    // the hidden enemy would have broken the sum had it been counted.
    EXPECT_EQ(fresh.CountDeathEmemies() + static_cast<int>(fresh.TempEnemies().size()),
              fresh.CountSpawnedEnemies());
}

TEST_F(LevelTest, TheKillThatWinsIsPaidBeforeTheWinAndTheWinSavesIt) {
    // Both enemies of the level stand on start points, so two kills win it without a turn being
    // played.
    UseLevel(Define(2, 5), 2);
    Play();
    const int reward = content.config.sceneData.MoneyForSimpleEnemy();
    const int before = Balance();
    int atWin = -1;
    // The balance is sampled inside the event, because reading it after the kill could not tell
    // whether the reward came before or after the win. The initial -1 would show that the event
    // never fired.
    level().OnLevelCompleted.Subscribe([&] { atWin = Balance(); });
    std::vector<float> progress;
    level().OnProgressUpdated.Subscribe([&](LevelProgress p) { progress.push_back(p.Progress()); });
    // Both references are taken before the first kill, since a killed enemy leaves the list and
    // the second would then move to index 0.
    engine::Ref<EnemyBase> first = level().TempEnemies()[0];
    engine::Ref<EnemyBase> second = level().TempEnemies()[1];
    Kill(*first);
    EXPECT_EQ(gameWindow().EnemyCounterUI().text(), "LEFT: 1");
    EXPECT_FALSE(level().IsWinLevel());
    Kill(*second);
    EXPECT_TRUE(level().IsWinLevel());
    EXPECT_EQ(atWin, before + 2 * reward);
    EXPECT_EQ(Prefs::GetInt("Balance", -1), before + 2 * reward);
    EXPECT_EQ(gameWindow().EnemyCounterUI().text(), "LEFT: 0");
    // Progress is kills over the total, reported once per kill: 1/2, then 2/2.
    EXPECT_THAT(progress, ::testing::ElementsAre(0.5f, 1.0f));
    EXPECT_FALSE(raycast().IsCanTakeFigure());
}

TEST_F(LevelTest, AnEnemyGoneWithoutADeathIsCaughtByTheVictoryCheck) {
    UseLevel(Define(2, 5), 2);
    Play();
    // Clearing the flag directly bypasses the damage path, so no kill is counted. The count then
    // stops at 1 of 2 although nobody is left alive, and only the check at the turn's end can find
    // the victory.
    level().TempEnemies()[1]->SetIsAlive(false);
    Kill(*level().TempEnemies()[0]);
    ASSERT_FALSE(level().IsWinLevel()) << "one kill of two";
    DisarmTowers();
    DropOneBlock(0);
    RunSeconds(world, kTurnSeconds);
    EXPECT_TRUE(level().IsWinLevel());
    // This victory leaves the bare number in the label, unlike a win by the last kill, which
    // leaves "LEFT: 0".
    EXPECT_EQ(gameWindow().EnemyCounterUI().text(), "0");
    EXPECT_EQ(level().TurnsCompleted(), 1);
    EXPECT_FALSE(raycast().IsCanTakeFigure());
}

TEST_F(LevelTest, TwoTowersBrokenInOneTurnLoseOnceAndNothingMovesAfter) {
    UseLevel(Define(0, 5), 20);
    Play();
    int losses = 0, notPassed = 0;
    level().OnLevelLosing.Subscribe([&] { ++losses; });
    manager().OnLevelNotPassed.Subscribe([&] { ++notPassed; });
    // Lanes 1 and 3 make two separate towers fall in the same turn, each able to report a defeat
    // of its own.
    AtTower(1, 50);
    AtTower(3, 50);
    // The meeting is registered during a tick, so without this one the towers would have no enemy
    // yet when the turn starts.
    Tick();  // the enemies walk into the towers' volumes
    ASSERT_NE(manager().Towers()[1]->Enemy(), nullptr);
    const int spawned = level().CountSpawnedEnemies();
    DropOneBlock(0);
    // The two seconds beyond a turn give a second defeat or a late wave time to show itself before
    // the counts are read.
    RunSeconds(world, kTurnSeconds + 2);
    EXPECT_TRUE(manager().Towers()[1]->IsBroken());
    EXPECT_TRUE(manager().Towers()[3]->IsBroken());
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(notPassed, 1);
    EXPECT_TRUE(level().IsLoseLevel());
    EXPECT_EQ(level().CountSpawnedEnemies(), spawned) << "no wave after a defeat";
    EXPECT_FALSE(raycast().IsCanTakeFigure());
    // A lost turn still counts as completed, and it counts once even with two broken towers.
    EXPECT_EQ(level().TurnsCompleted(), 1);
}

TEST_F(LevelTest, ARestartInTheMiddleOfATurnLeavesTheOldLevelInertAndTheNewOneAtZero) {
    UseLevel(Define(3, 5), 30);
    Play();
    DropOneBlock(0);
    RunSeconds(world, 1.0);  // the volleys are in the air
    // The reference turns false when the level object is destroyed, so it shows that the restart
    // replaced the level and did not merely reset it.
    engine::Ref<Level> old = level();
    Click(gameWindow().RestartButton());
    ASSERT_FALSE(old) << "replaced at once";
    Level& fresh = level();
    EXPECT_EQ(fresh.CountDeathEmemies(), 0);
    EXPECT_EQ(fresh.CountSpawnedEnemies(), 3);
    EXPECT_EQ(fresh.TurnsCompleted(), 0);
    std::vector<engine::Vec3> standing;
    for (const auto& enemy : fresh.TempEnemies())
        standing.push_back(enemy->transform().position());
    // The wait covers a whole turn, so whatever the old turn had still scheduled would have come
    // due by now. The checks below then look for its traces: a wave, a kill, a step or opened
    // input.
    RunSeconds(world, kTurnSeconds);
    EXPECT_EQ(fresh.CountSpawnedEnemies(), 3) << "the old turn's wave never comes";
    EXPECT_EQ(fresh.CountDeathEmemies(), 0) << "its arrows never land";
    // Positions are compared exactly, with no tolerance, so even a small step by an enemy fails.
    for (std::size_t i = 0; i < standing.size(); ++i)
        EXPECT_EQ(fresh.TempEnemies()[i]->transform().position(), standing[i]);
    EXPECT_FALSE(raycast().IsCanTakeFigure()) << "no turn end opens input before play";

    // The new level's first turn counts its own five reports only.
    Click(gameWindow().PlayButton());
    Tick(30);
    DisarmTowers();
    DropOneBlock(1);
    RunSeconds(world, kTurnSeconds);
    EXPECT_EQ(fresh.TurnsCompleted(), 1);
    EXPECT_TRUE(raycast().IsCanTakeFigure());
}

TEST_F(LevelTest, TowersStartEveryLevelWithTheUpgradesPower) {
    UseLevel(Define(1, 5), 1);
    Play();
    // This power goes to the tower objects alone and not into the upgrade, so it must be gone in
    // the next level.
    for (const auto& tower : manager().Towers())
        tower->AddedPower(20);
    Kill(*level().TempEnemies()[0]);
    ASSERT_TRUE(level().IsWinLevel());
    Settle();
    Click(ui().VictoryWindow().ContinueButton());
    Settle();
    for (const auto& tower : manager().Towers())
        EXPECT_EQ(tower->TowerPower(), content.config.sceneData.CountTowersPowerUpgrade());

    // A purchase in the next level reaches only its towers, one after another.
    const int start = content.config.sceneData.CountTowersPowerUpgrade();
    world.Use<game::RunningConfig>().Balance().Balance(100000);
    Click(gameWindow().UpgradeTowerPowerButton());
    // Tower k gets its point about 0.1 × k s after the tap. At 0.05 s only tower 0 has it, and
    // tower 4 follows at about 0.4 s, which the further 0.5 s below covers.
    RunSeconds(world, 0.05);
    EXPECT_EQ(manager().Towers()[0]->TowerPower(), start + 1);
    EXPECT_EQ(manager().Towers()[4]->TowerPower(), start) << "0.1 s apart per tower";
    RunSeconds(world, 0.5);
    for (const auto& tower : manager().Towers())
        EXPECT_EQ(tower->TowerPower(), start + 1);
    Settle();
    Click(gameWindow().PlayButton());
    // The restart builds new towers, so the extra point can only come from the stored upgrade and
    // not from the steps applied to the old ones.
    Click(gameWindow().RestartButton());
    for (const auto& tower : manager().Towers())
        EXPECT_EQ(tower->TowerPower(), start + 1) << "the bought power holds for every later level";
}

// A tap on an upgrade the balance cannot pay for buys nothing and is answered with the refused
// sound; one it can pay for sounds the purchase.
TEST_F(LevelTest, AnUpgradeTheBalanceCannotPayIsRefusedAloud) {
    // This backend plays nothing and notes which sounds were started. They go into a set, so the
    // counts below say whether a sound was heard, not how often.
    struct Starts : engine::audio::AudioBackend {
        void LoadBank(const engine::audio::SoundBank&) override {}
        void Start(int, engine::audio::SoundId sound, float, float, bool) override {
            started.insert(sound);
        }
        void SetGain(int, float) override {}
        void Stop(int) override {}
        void SetPaused(bool) override {}
        std::set<engine::audio::SoundId> started;
    } backend;
    UseLevel(Define(1, 5), 1);
    Play();
    auto& audio = world.Use<engine::audio::AudioSystem>();
    audio.SetBackend(&backend);
    const engine::audio::SoundId refused = audio.bank().Find(game::sounds::kRefused);
    const engine::audio::SoundId purchase = audio.bank().Find(game::sounds::kPurchase);
    Kill(*level().TempEnemies()[0]);
    Settle();
    Click(ui().VictoryWindow().ContinueButton());
    Settle();
    struct Case {
        int balance;
        bool bought;
    };
    for (const Case c : {Case{0, false}, Case{100000, true}}) {
        SCOPED_TRACE(c.balance);
        world.Use<game::RunningConfig>().Balance().Balance(c.balance);
        // Clearing here keeps the sounds of the victory and of the previous case out of this one's
        // counts.
        backend.started.clear();
        const int power = manager().Towers()[0]->TowerPower();
        Click(gameWindow().UpgradeTowerPowerButton());
        // The wait outlasts the delayed steps along the towers, so no purchase is still running
        // when the next case reads its starting power.
        RunSeconds(world, 0.6);
        EXPECT_EQ(manager().Towers()[0]->TowerPower() > power, c.bought);
        EXPECT_EQ(backend.started.count(refused), c.bought ? 0u : 1u);
        EXPECT_EQ(backend.started.count(purchase), c.bought ? 1u : 0u);
    }
    // The backend is a local object that the audio system reaches through a pointer, so it has to
    // be detached before the test returns.
    audio.SetBackend(nullptr);
}

TEST_F(LevelTest, WavesFillEveryBasePointThenTheLastFewComeAtRandomSlots) {
    // The numbers give three different turns: 3 at the start plus a full wave of 6 makes 9, the
    // next wave has only 1 left for 6 points, and the third has none.
    UseLevel(Define(3, 6), 10);
    Play();
    DisarmTowers();
    DropOneBlock(0);
    RunSeconds(world, kTurnSeconds);
    ASSERT_EQ(level().CountSpawnedEnemies(), 9);
    const game::LevelDefinition def = Define(3, 6);
    // The list keeps the order of placing, so the wave begins at index 3, after the start enemies,
    // and follows the base points in order.
    for (std::size_t i = 0; i < 6; ++i) {
        engine::Vec3 at = level().TempEnemies()[3 + i]->transform().position();
        EXPECT_NEAR(at.x, def.baseSpawnPoints[i].position.x, 1e-4f) << "point " << i;
        EXPECT_NEAR(at.z, def.baseSpawnPoints[i].position.z, 1e-4f) << "point " << i;
    }
    DropOneBlock(1);
    RunSeconds(world, kTurnSeconds);
    ASSERT_EQ(level().CountSpawnedEnemies(), 10);
    // The lane is drawn at random, so only z can be checked. Point 5 lies at z 11.2, so 10 shows
    // that the draw stayed in the first row.
    engine::Vec3 last = level().TempEnemies().back()->transform().position();
    EXPECT_NEAR(last.z, 10.0f, 1e-4f) << "one of the first five points";
    DropOneBlock(2);
    RunSeconds(world, kTurnSeconds);
    EXPECT_EQ(level().CountSpawnedEnemies(), 10) << "never more than the total";
}

TEST_F(LevelTest, RandomSlotsNeverRepeatWithinAWave) {
    // Four enemies for five base points is fewer than a full wave, so the slots are drawn at
    // random.
    UseLevel(Define(0, 5), 4);
    Play();
    DisarmTowers();
    DropOneBlock(0);
    RunSeconds(world, kTurnSeconds);
    ASSERT_EQ(level().CountSpawnedEnemies(), 4);
    // Enemies sharing a slot would have the same x and fall together in the set, leaving it
    // smaller than 4.
    std::set<float> lanes;
    for (const auto& enemy : level().TempEnemies())
        lanes.insert(enemy->transform().position().x);
    EXPECT_EQ(lanes.size(), 4u);
}

struct BomberCase {
    const char* name;
    bool isBomberInLevel;
    // A percent of 101 stands for certainty in these cases and 0 for no chance, which leaves the
    // outcome independent of the random draws.
    int percent;
    int maxBombers;
    int expected;
};

class WaveBombers : public LevelTest, public ::testing::WithParamInterface<BomberCase> {};

TEST_P(WaveBombers, FollowTheLevelsSwitchChanceAndLimit) {
    const BomberCase& c = GetParam();
    game::LevelDefinition def = Define(0, 5);
    def.isBomberInLevel = c.isBomberInLevel;
    def.percentSpawnBomber = c.percent;
    def.maxBomberInLevel = c.maxBombers;
    // Ten enemies leave enough for a full first wave of five, so the limit on bombers, and not the
    // size of the wave, decides the count.
    UseLevel(def, 10);
    Play();
    DisarmTowers();
    DropOneBlock(0);
    RunSeconds(world, kTurnSeconds);
    ASSERT_EQ(level().TempEnemies().size(), 5u);
    int bombers = 0;
    for (const auto& enemy : level().TempEnemies())
        bombers += dynamic_cast<EnemyBomber*>(enemy.Get()) != nullptr;
    EXPECT_EQ(bombers, c.expected);
    EXPECT_EQ(level().BomberCount(), c.expected);
    if (c.expected > 0) {
        // Slots draw in order until the limit is used up. With a limit of 1 the single bomber is
        // therefore in slot 0, and with 3 the bombers take the first three slots.
        EXPECT_NE(dynamic_cast<EnemyBomber*>(level().TempEnemies()[0].Get()), nullptr)
            << "the first slot draws first";
        const auto [lo, hi] = content.config.sceneData.Health()[0];
        EXPECT_GE(level().TempEnemies()[0]->MaxHp(), 2 * lo) << "wave bombers have double health";
        EXPECT_LE(level().TempEnemies()[0]->MaxHp(), 2 * hi);
    }
}

// In switchedOff the chance and limit would allow a bomber, and in noChance the switch and limit
// would, so each zero has a single cause.
INSTANTIATE_TEST_SUITE_P(Levels, WaveBombers,
                         ::testing::Values(BomberCase{"switchedOff", false, 101, 1, 0},
                                           BomberCase{"noChance", true, 0, 5, 0},
                                           BomberCase{"certainOne", true, 101, 1, 1},
                                           BomberCase{"certainThree", true, 101, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
