// The combat at its peak: five towers at power 99 fire full volleys, turn after turn, at 60
// enemies spread over the five lanes (a third of them bombers, whose blasts chain through their
// neighbours); every enemy that has left the road is placed again for the next turn. The warm-up
// covers three turns, in which the towers' arrow supplies fill up to 99 arrows each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/render/camera.hpp"
#include "game/combat/combat_builder.hpp"
#include "game/combat/enemy_pool/enemy_pool.hpp"
#include "game/combat/tower/shooting.hpp"
#include "game/config/config_builder.hpp"
#include "game/scene/game_content.hpp"
#include "support/frame_loop.hpp"

namespace {

using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyPool;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLanes = 5;
constexpr int kPerLane = 12;
constexpr int kTurnFrames = 240;  // a volley launches for 2.2 s and lands 1 s later
constexpr int kHealth = 8;

class CombatPeak {
  public:
    CombatPeak() : content_(game::LoadGameContent(BB_CONTENT_DIR)) {
        world_.BeginConstruction();
        engine::GameObject& camera = world_.CreateObject("Main Camera");
        camera.transform().SetPosition(content_.stage.cameraPosition);
        camera.transform().SetRotation(engine::Quat::Euler(content_.stage.cameraEulerAngles));
        camera.AddComponent<engine::Camera>();
        combat_ =
            game::BuildCombat(world_, content_.combat, {.towers = content_.board.field.Towers()});
        game::BuildConfig(world_, content_.config, std::move(combat_.enemyTemplates));
        world_.EndConstruction();
        pool_ = std::make_unique<EnemyPool>(combat_.enemyParent->EnemySimpleTransform(), data());
        spawn_ = &world_.CreateObject("Spawn").transform();
        for (int i = 0; i < kLanes * kPerLane; ++i)
            slots_.push_back({i % kLanes, i / kLanes, i % 3 == 0});
    }

    long deaths() const { return deaths_; }
    static double Turns(double frames) { return frames / kTurnFrames; }

    void Frame() {
        if (frame_++ % kTurnFrames == 0)
            Turn();
        world_.Tick(kFrame);
    }

  private:
    struct Slot {
        int lane, rank;
        bool bomber;
        engine::Ref<EnemyBase> enemy{};
    };

    SceneData& data() { return world_.Use<game::RunningConfig>().Data(); }

    // Every enemy that has left the road stands again; every tower fires a full volley.
    void Turn() {
        for (Slot& slot : slots_) {
            if (slot.enemy && slot.enemy->gameObject().activeSelf())
                continue;
            engine::Vec3 tower =
                combat_.towers[static_cast<std::size_t>(slot.lane)]->transform().position();
            spawn_->SetPosition(
                {tower.x, 0, tower.z + 2.5f + 0.75f * static_cast<float>(slot.rank)});
            EnemyBase& enemy = pool_->GetEnemy(
                *spawn_, nullptr, slot.bomber ? EnemyPool::kBomber : EnemyPool::kSimple);
            enemy.SetHealthColor(&data().HealthColor());
            enemy.SetScaleModel(&data().HealthScale());
            enemy.SetStartHealth(kHealth);
            if (!slot.enemy)  // counted from its first placement on
                deathLinks_.Add(enemy.OnDeath.Subscribe([this](EnemyBase&) { ++deaths_; }));
            slot.enemy = enemy;
        }
        for (const auto& tower : combat_.towers) {
            tower->SetTowerPower(Game::Scripts::Gameplay::TowerView::kMaxPower);
            tower->Shooting().TowerShooting();
        }
    }

    engine::World world_;
    game::GameContent content_;
    game::CombatObjects combat_;
    std::unique_ptr<EnemyPool> pool_;
    engine::Transform* spawn_ = nullptr;
    std::vector<Slot> slots_;
    long frame_ = 0;
    long deaths_ = 0;
    engine::ConnectionList deathLinks_;
};

void BM_CombatPeak(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    CombatPeak peak;
    for (int i = 0; i < 3 * kTurnFrames; ++i)
        peak.Frame();
    const long deathsBefore = peak.deaths();
    bench::FrameRun run = bench::RunFrames(state, [&] { peak.Frame(); });
    state.counters["deaths_per_turn"] =
        static_cast<double>(peak.deaths() - deathsBefore) / CombatPeak::Turns(run.Frames());
    state.counters["frame_us"] =
        std::chrono::duration<double, std::micro>(run.elapsed).count() / run.Frames();
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_CombatPeak)->Unit(benchmark::kMicrosecond);

}  // namespace
