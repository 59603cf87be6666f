#pragma once
// The combat at its peak: five towers at power 99 fire full volleys, turn after turn, at 60
// enemies spread over the five lanes (a third of them bombers, whose blasts chain through their
// neighbours); every enemy that has left the road is placed again for the next turn. The warm-up
// covers three turns, in which the towers' arrow supplies fill up to 99 arrows each. Shared by
// the combat and the render benchmarks.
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
#include "game/flow/stage_builder.hpp"
#include "game/scene/game_content.hpp"

namespace bench {

using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyPool;

class CombatPeak {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kLanes = 5;
    static constexpr int kPerLane = 12;
    static constexpr int kTurnFrames = 240;  // a volley launches for 2.2 s and lands 1 s later
    static constexpr int kHealth = 8;
    static constexpr int kWarmUpFrames = 3 * kTurnFrames;

    // withStage: the ground, road and wall as the game shows them (with the game's camera).
    explicit CombatPeak(bool withStage = false) : content_(game::LoadGameContent(BB_CONTENT_DIR)) {
        world_.BeginConstruction();
        if (withStage) {
            game::BuildStage(world_, content_.stage,
                             {.topBand = game::TopBandBottom(content_.ui.gameWindow)});
        } else {
            engine::GameObject& camera = world_.CreateObject("Main Camera");
            camera.transform().SetPosition(content_.stage.cameraPosition);
            camera.transform().SetRotation(engine::Quat::Euler(content_.stage.cameraEulerAngles));
            camera.AddComponent<engine::Camera>();
        }
        combat_ =
            game::BuildCombat(world_, content_.combat, {.towers = content_.board.field.Towers()});
        game::BuildConfig(world_, content_.config, std::move(combat_.enemyTemplates));
        world_.EndConstruction();
        pool_ = std::make_unique<EnemyPool>(combat_.enemyParent->EnemySimpleTransform(), data());
        spawn_ = &world_.CreateObject("Spawn").transform();
        for (int i = 0; i < kLanes * kPerLane; ++i)
            slots_.push_back({i % kLanes, i / kLanes, i % 3 == 0});
    }

    engine::World& world() { return world_; }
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

}  // namespace bench
