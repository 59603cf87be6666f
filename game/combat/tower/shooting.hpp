#pragma once
// A tower's volleys. A volley looks down the tower's lane for living enemies, nearest first, and
// launches one arrow per point of power (as far as the tower's arrows reach), each on a 1 s arc
// to a point near its enemy. Arrows go to the nearest enemy until its reserved health is used
// up, then to the next; arrows left over fly to the wall. Damage lands with the arrow, and the
// tower hears when the last arrow of the volley is down.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/routines/waits.hpp"
#include "game/combat/tower/arrow.hpp"

namespace Game::Scripts::Gameplay {

class EnemyBase;
class TowerView;

class Shooting : public engine::Behaviour {
  public:
    static constexpr float kLaneLength = 100;
    static constexpr float kLaneHeight = 0.5f;
    static constexpr float kFirstPause = 0.1f;
    static constexpr float kFlightSeconds = 1;
    // The arc's height over the straight line: low enough that an arrow to the far end of the
    // road stays under the interface's top band (the arc is only a look: damage comes when the
    // flight ends).
    static constexpr float kJumpPower = 3;

    struct Links {
        engine::Ref<engine::Transform> wallTransform;
        engine::LayerMask layer;
        engine::Ref<TowerView> towerTemp;
        engine::Ref<engine::Transform> startArrowTransform;
        // Along the road, away from the tower.
        engine::Vec3 laneDirection;
    };
    void Link(const Links& links) { _links = links; }

    // The tower's arrows in the order it made them; the tower appends to it.
    std::vector<engine::Ref<Arrow>>& Arrows() { return _arrows; }
    const std::vector<engine::Ref<Arrow>>& Arrows() const { return _arrows; }
    bool IsVolleying() const { return IsRunning(_routine); }

    void TowerShooting();
    // Every arrow stops where it is, without landing, and hides.
    void TurnOffArrows();
    // -1, 0 or 1 as `a` is nearer to this tower than `b`, as near, or farther.
    int CompareDistanceToMe(const EnemyBase& a, const EnemyBase& b) const;

    void Start() override;

  private:
    engine::Routine ShootArrow();
    void Launch(Arrow& arrow);
    void ArrowEndFly(Arrow& arrow);
    // The tower hears that the volley is down, and its paused supply goes on.
    void ReportVolleyEnd();
    void RotateArrow(Arrow& arrow);
    engine::Routine TempMethod(engine::Ref<Arrow> arrow);
    TowerView& Tower() const { return *_links.towerTemp; }

    Links _links;
    std::vector<engine::Ref<Arrow>> _arrows;
    std::vector<engine::Ref<EnemyBase>> _targets;
    engine::Ref<engine::Transform> _target;
    engine::Ref<EnemyBase> _currentTargetEnemy;
    engine::WaitForSeconds _wait{kFirstPause};
    engine::WaitForSeconds _removeWait{0.3f};
    engine::RoutineHandle _routine;
    engine::Vec3 _shootPosition;
    engine::Ray _ray;
    int _countEnemyTarget = 0;
    int _countArrow = 0;
    float _randomPositionX = 0;
    float _randomPositionZ = 0;
    float _waitingTime = kFirstPause;
    std::vector<engine::RaycastHit> _hits;  // reused by every volley
};

}  // namespace Game::Scripts::Gameplay
