/*
 * Runs a tower's volley from aim to landing. TowerShooting casts the lane ray, sorts the enemies
 * it hits and starts ShootArrow, which calls Launch for one arrow after another with a pause
 * between. Each flight is a jump tween whose callbacks turn the arrow and, at the end, call
 * ArrowEndFly to deal the damage. The landing that leaves no arrow in the air reports to the
 * tower, which also resumes the arrow supply paused at the start. The arrow list is shared with
 * the tower, so it must not grow during a volley.
 */
#include "game/combat/tower/shooting.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/common/saturating.hpp"
#include "game/sound/play_sound.hpp"
#include "game/ui/my_vibration.hpp"

namespace Game::Scripts::Gameplay {
namespace {

constexpr float kShrinkSeconds = 0.2f;
constexpr float kShortestPause = 0.011f;
constexpr float kPauseStep = 0.01f;
constexpr int kArrowsAtFirstPause = 10;

}  // namespace

// The ray is built once from the tower's x and z at a fixed height, so the links must be set
// before this runs, and a tower moved later would still look down its old lane.
void Shooting::Start() {
    _wait = engine::WaitForSeconds(_waitingTime);
    engine::Vec3 p = transform().position();
    _ray = {{p.x, kLaneHeight, p.z}, _links.laneDirection};
}

// Squared distances give the same order as true ones without a square root.
int Shooting::CompareDistanceToMe(const EnemyBase& a, const EnemyBase& b) const {
    engine::Vec3 me = transform().position();
    float da = (a.transform().position() - me).SqrLength();
    float db = (b.transform().position() - me).SqrLength();
    return da < db ? -1 : (da > db ? 1 : 0);
}

void Shooting::TowerShooting() {
    // ShootArrow shortens the pause as it goes, so each volley has to begin from the full one.
    _waitingTime = kFirstPause;
    _wait = engine::WaitForSeconds(_waitingTime);
    _targets.clear();
    _countEnemyTarget = 0;
    _countArrow = 0;
    int count =
        world().Use<engine::PhysicsSystem>().RaycastAll(_ray, kLaneLength, _links.layer, _hits);
    for (int i = 0; i < count; ++i)
        if (engine::Collider* hit = _hits[static_cast<std::size_t>(i)].collider.Get())
            if (auto* enemy = hit->GetComponent<EnemyBase>())
                _targets.emplace_back(*enemy);
    std::sort(_targets.begin(), _targets.end(),
              [this](const auto& a, const auto& b) { return CompareDistanceToMe(*a, *b) < 0; });
    if (IsRunning(_routine))
        return;
    // A full tower has no supply to pause. ReportVolleyEnd resumes it under the same test.
    if (_arrows.size() < TowerView::kMaxArrows)
        Tower().StopSpawnedArrows();
    _routine = StartCoroutine(ShootArrow());
}

engine::Routine Shooting::ShootArrow() {
    // The list does not change while a volley walks it: the supply is paused meanwhile.
    std::size_t next = 0;
    for (;; ++next) {
        ++_countArrow;
        if (_countArrow > Tower().TowerPower() || next >= _arrows.size())
            break;
        // Arrows 1 to 9 are followed by 0.1 s; the tenth by 0.09 s, and so on down to 0.01 s from
        // the eighteenth. The limit lies just above 0.01 so that rounding can't allow one more
        // step, to zero.
        if (_countArrow >= kArrowsAtFirstPause && _waitingTime >= kShortestPause) {
            _waitingTime -= kPauseStep;
            _wait = engine::WaitForSeconds(_waitingTime);
        }
        Launch(*_arrows[next]);
        co_await _wait;
    }
    if (next == 0) {
        // Nothing flew, so no landing will end the volley: the turn would wait for ever.
        co_await engine::NextFrame{};
        // The frame waited first keeps this report out of TowerShooting's own call.
        ReportVolleyEnd();
    }
    _routine = {};
}

void Shooting::Launch(Arrow& arrow) {
    engine::Transform& a = arrow.transform();
    a.SetLocalScale(engine::Vec3::One());
    a.SetPosition(_links.startArrowTransform->position());
    a.SetRotation(_links.startArrowTransform->rotation());
    arrow.gameObject().SetActive(true);

    const auto targets = static_cast<int>(_targets.size());
    // The index only moves forward during a volley: an enemy that turns an arrow down is passed
    // for the later ones too, and past the end of the list arrows go to the wall.
    if (_countEnemyTarget < targets &&
        !_targets[static_cast<std::size_t>(_countEnemyTarget)]->CheckingAlivedEnemy(arrow.Damage()))
        ++_countEnemyTarget;
    engine::Random& random = world().random();
    if (_countEnemyTarget < targets) {
        EnemyBase& enemy = *_targets[static_cast<std::size_t>(_countEnemyTarget)];
        _target = enemy.transform();
        _currentTargetEnemy = enemy;
        arrow.SetEnemyTarget(enemy);
        // The aim is fixed at launch, up to about a unit off, and does not follow the enemy. The
        // hit doesn't depend on it, since ArrowEndFly damages the enemy stored in the arrow.
        _randomPositionX = random.Range(-1.0f, 1.01f);
        _randomPositionZ = random.Range(-1.0f, 1.01f);
        engine::Vec3 t = enemy.transform().position();
        _shootPosition = {t.x + _randomPositionX, t.y, t.z + _randomPositionZ};
    } else {
        _target = _links.wallTransform;
        _randomPositionX = random.Range(-2.0f, 2.0f);
        _randomPositionZ = random.Range(-2.0f, 2.0f);
        engine::Vec3 wall = _links.wallTransform->position();
        // Taking x from the tower, not from the wall, keeps a spare arrow within two units of the
        // tower's own x.
        _shootPosition = {transform().position().x + _randomPositionX, wall.y,
                          wall.z + _randomPositionZ};
    }
    arrow.SetStartValues();
    arrow.SetIsFlying(true);
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    game::PlaySound(*this, game::sounds::kArrow);
    // The tween may outlast the tower or the arrow, so its callbacks hold refs and test both.
    engine::Ref<Shooting> self = *this;
    engine::Ref<Arrow> flying = arrow;
    engine::tween::Jump(a, _shootPosition, kJumpPower, 1, kFlightSeconds)
        .OnUpdate([self, flying] {
            if (self && flying)
                self->RotateArrow(*flying);
        })
        .OnComplete([self, flying] {
            if (self && flying)
                self->ArrowEndFly(*flying);
        });
}

void Shooting::RotateArrow(Arrow& arrow) {
    engine::Transform& a = arrow.transform();
    arrow.SetNewPosition(a.localPosition());
    engine::Vec3 motion = arrow.NewPosition() - arrow.OldPosition();
    // Steps shorter than this count as standing still, as vector inequality has it.
    constexpr float kStill = 1e-10f;
    // Too short a motion has no direction to look along, so the arrow keeps its last rotation. The
    // limit is on the squared length: 1e-10 means 0.00001 units.
    if (motion.SqrLength() >= kStill)
        a.SetLocalRotation(engine::Quat::LookRotation(motion, engine::Vec3::Up()));
    arrow.SetOldPosition(a.localPosition());
}

void Shooting::ArrowEndFly(Arrow& arrow) {
    // Cleared before the search below, or this arrow would count as still flying and no landing
    // would be the last.
    arrow.SetIsFlying(false);
    // Hidden arrows are left out even if their flying flag is still set. Pauses of at most 0.1 s
    // against a 1 s flight keep an arrow in the air until the volley is fully launched; a pause
    // longer than the flight would end it early.
    const bool lastDown = std::none_of(_arrows.begin(), _arrows.end(), [](const auto& a) {
        return a->isActiveAndEnabled() && a->IsFlying();
    });
    if (lastDown) {
        if (!_targets.empty())
            if (EnemyBase* enemy = _currentTargetEnemy.Get())
                enemy->SetTempHp(game::SaturatingSub(enemy->CurrentHp(), 1));
        ReportVolleyEnd();
    }
    engine::tween::KillTweensOf(arrow.transform());
    if (EnemyBase* enemy = arrow.EnemyTarget())
        enemy->TakeDamage(arrow.Damage(), false);
    // Launch sets no enemy for a flight to the wall, so one left here would be hurt by it.
    arrow.SetEnemyTarget(nullptr);
    StartCoroutine(TempMethod(arrow));
}

void Shooting::ReportVolleyEnd() {
    Tower().ArrowsEndFly();
    if (_arrows.size() < TowerView::kMaxArrows)
        Tower().StartSpawnArrows();
}

// Leaves the landed arrow in view for 0.3 s, then shrinks it for 0.2 s and hides it. It takes a
// ref because the arrow may be gone after the wait.
engine::Routine Shooting::TempMethod(engine::Ref<Arrow> arrow) {
    co_await _removeWait;
    if (!world().application().isPlaying() || !arrow)
        co_return;
    engine::Ref<engine::GameObject> object = arrow->gameObject();
    engine::tween::Scale(arrow->transform(), 0.0f, kShrinkSeconds).OnComplete([object] {
        if (object)
            object->SetActive(false);
    });
}

void Shooting::TurnOffArrows() {
    for (const engine::Ref<Arrow>& arrow : _arrows) {
        engine::tween::KillTweensOf(arrow->gameObject());
        arrow->gameObject().SetActive(false);
    }
}

}  // namespace Game::Scripts::Gameplay
