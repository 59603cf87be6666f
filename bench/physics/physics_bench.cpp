// The physics step at the game's peak: 60 enemies (body box, trigger sphere and a stopper box
// ahead of the body) walking down five lanes, 5 towers with trigger boxes, the wall's trigger
// and 495 arrows (boxes and spheres) on their jump arcs from the towers to the nearest enemies
// or the wall, landing and lying there briefly: 681 colliders, every one moving every step.
// Reports the frame time, `allocs_per_frame`, and `speedup_vs_naive`: the time of a step that
// compares all pairs over the time of the swept step, both measured here on the same scene
// (each the best of several rounds taken in turns).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "support/cpu_clock.hpp"
#include "support/frame_loop.hpp"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Quat;
using engine::SphereCollider;
using engine::Transform;
using engine::Vec3;
using Method = engine::BroadPhase::Method;

constexpr int kLanes = 5;
constexpr int kEnemiesPerLane = 12;
constexpr int kArrowsPerLane = 99;
constexpr float kLaneSpacing = 2.0f;
constexpr float kFrontZ = 8.0f;  // where the enemies' column begins
constexpr float kEnemySpacing = 2.5f;
constexpr float kWallZ = 42.0f;
constexpr float kFlight = 1.0f;  // seconds on the arc
constexpr float kLying = 0.5f;   // seconds on the ground after landing
constexpr float kJumpPower = 7.0f;
constexpr float kStep = 1.0f / 60.0f;

struct Listener : engine::Behaviour {
    explicit Listener(std::uint64_t& contacts) : contacts_(contacts) {}
    void OnTriggerEnter(engine::Collider&) override { ++contacts_; }

  private:
    std::uint64_t& contacts_;
};

struct Enemy {
    Transform* transform;
};

struct Arrow {
    Transform* transform;
    int lane;
    float age;  // seconds since launch
    Vec3 from, to;
};

class PeakScene {
  public:
    PeakScene() {
        for (int lane = 0; lane < kLanes; ++lane) {
            GameObject& tower = Object("tower", {LaneX(lane), 0, 0});
            tower.AddComponent<BoxCollider>(Vec3{0, 1.5f, 0}, Vec3{1.6f, 3, 1.6f}).isTrigger = true;
            fixtures_.push_back(&tower.transform());
            for (int i = 0; i < kEnemiesPerLane; ++i)
                AddEnemy(lane, i);
            for (int i = 0; i < kArrowsPerLane; ++i)
                AddArrow(lane, i);
        }
        GameObject& wall = Object("wall", {0, 0, kWallZ});
        wall.AddComponent<BoxCollider>(Vec3{0, 2, 0}, Vec3{12, 4, 1}).isTrigger = true;
        fixtures_.push_back(&wall.transform());
    }

    void Move() {
        // Even the towers and the wall move (a slight shake), so no collider stands still.
        clock_ += kStep;
        for (Transform* t : fixtures_) {
            Vec3 p = t->localPosition();
            p.y = 0.02f * std::sin(clock_ * 9.0f + p.x);
            t->SetLocalPosition(p);
        }
        for (Enemy& e : enemies_) {
            Vec3 p = e.transform->localPosition();
            p.z -= 0.6f * kStep;
            if (p.z < kFrontZ)
                p.z += kEnemiesPerLane * kEnemySpacing;
            e.transform->SetLocalPosition(p);
        }
        for (Arrow& a : arrows_)
            Fly(a);
    }

    void Frame() {
        Move();
        world_.Tick(kStep);
    }

    // Seconds per physics step with the given broad phase, the scene moving as in play.
    double TimeSteps(Method method, int steps) {
        auto& physics = world_.Use<engine::PhysicsSystem>();
        physics.SetBroadPhase(method);
        for (int i = 0; i < 10; ++i)
            Frame();
        bench::ThreadCpuClock::duration total{};
        for (int i = 0; i < steps; ++i) {
            Move();
            auto begin = bench::ThreadCpuClock::now();
            physics.OnPhysics();
            total += bench::ThreadCpuClock::now() - begin;
        }
        physics.SetBroadPhase(Method::SweepAndPrune);
        return std::chrono::duration<double>(total).count() / steps;
    }

    std::uint64_t contacts() const { return contacts_; }

  private:
    static float LaneX(int lane) {
        return (static_cast<float>(lane) - (kLanes - 1) / 2.0f) * kLaneSpacing;
    }

    GameObject& Object(const char* name, Vec3 position, Transform* parent = nullptr) {
        GameObject& go = world_.CreateObject(name, parent);
        go.transform().SetLocalPosition(position);
        go.AddComponent<Listener>(contacts_);
        return go;
    }

    void AddEnemy(int lane, int i) {
        float z =
            kFrontZ + kEnemySpacing * (static_cast<float>(i) + 0.2f * static_cast<float>(lane));
        GameObject& enemy = Object("enemy", {LaneX(lane), 0, z});
        enemy.AddComponent<BoxCollider>(Vec3{0, 0.75f, 0}, Vec3{0.8f, 1.5f, 0.8f});
        enemy.AddComponent<SphereCollider>(Vec3{0, 0.75f, 0}, 0.7f).isTrigger = true;
        GameObject& stopper = Object("stopper", {0, 0.5f, -0.7f}, &enemy.transform());
        stopper.AddComponent<BoxCollider>(Vec3{}, Vec3{0.6f, 1, 0.4f}).isTrigger = true;
        enemies_.push_back({&enemy.transform()});
    }

    void AddArrow(int lane, int i) {
        GameObject& arrow = Object("arrow", {});
        if (i % 2 == 0) {
            arrow.AddComponent<BoxCollider>(Vec3{}, Vec3{0.1f, 0.1f, 0.6f});
        } else {
            arrow.AddComponent<SphereCollider>(Vec3{}, 0.08f);
        }
        // Launches spread over one cycle, as a volley leaves them.
        Arrow a{&arrow.transform(),
                lane,
                (kFlight + kLying) * static_cast<float>(i) / kArrowsPerLane,
                {},
                {}};
        Aim(a);
        arrows_.push_back(a);
    }

    // Most arrows go to one of the lane's nearest enemies, the rest to the wall.
    void Aim(Arrow& a) {
        float x = LaneX(a.lane);
        a.from = {x, 1.5f, 0.8f};
        if (random_.Range(0, 10) == 0) {
            a.to = {x + random_.Range(-2.0f, 2.0f), 0.5f, kWallZ + random_.Range(-2.0f, 2.0f)};
            return;
        }
        // Three of the lane's enemies stand in for its nearest ones.
        const Enemy& target =
            enemies_[static_cast<std::size_t>(a.lane * kEnemiesPerLane + random_.Range(0, 3))];
        Vec3 t = target.transform->position();
        a.to = {t.x + random_.Range(-1.0f, 1.01f), t.y, t.z + random_.Range(-1.0f, 1.01f)};
    }

    void Fly(Arrow& a) {
        a.age += kStep;
        if (a.age >= kFlight + kLying) {
            a.age -= kFlight + kLying;
            Aim(a);
        }
        float t = std::min(a.age / kFlight, 1.0f);
        Vec3 p = engine::Lerp(a.from, a.to, t);
        p.y += kJumpPower * 4 * t * (1 - t);
        // Nose along the arc: pitch from the vertical and forward speeds.
        float climb = (a.to.y - a.from.y) + kJumpPower * 4 * (1 - 2 * t);
        float ahead = a.to.z - a.from.z;
        a.transform->SetLocalPosition(p);
        a.transform->SetLocalRotation(
            Quat::AngleAxis(-std::atan2(climb, ahead) * engine::kRad2Deg, Vec3::Right()));
    }

    engine::World world_;
    engine::Random random_{11};
    std::uint64_t contacts_ = 0;
    float clock_ = 0;
    std::vector<Transform*> fixtures_;
    std::vector<Enemy> enemies_;
    std::vector<Arrow> arrows_;
};

void BM_PhysicsPeak(benchmark::State& state) {
    PeakScene scene;
    for (int i = 0; i < 240; ++i)
        scene.Frame();  // warm-up: every buffer reaches its working size

    std::uint64_t contactsBefore = scene.contacts();
    bench::FrameRun run = bench::RunFrames(state, [&] { scene.Frame(); });
    state.counters["contacts_per_frame"] =
        static_cast<double>(scene.contacts() - contactsBefore) / run.Frames();

    // The two are measured in turns and each keeps its best round, so that a burst of load on
    // the machine does not land on one of them alone.
    double naive = std::numeric_limits<double>::max();
    double swept = naive;
    for (int round = 0; round < 12; ++round) {
        naive = std::min(naive, scene.TimeSteps(Method::AllPairs, 20));
        swept = std::min(swept, scene.TimeSteps(Method::SweepAndPrune, 100));
    }
    state.counters["step_us"] = swept * 1e6;
    state.counters["naive_step_us"] = naive * 1e6;
    state.counters["speedup_vs_naive"] = naive / swept;
}
BENCHMARK(BM_PhysicsPeak)->Unit(benchmark::kMicrosecond);

}  // namespace
