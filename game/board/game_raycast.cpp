#include "game/board/game_raycast.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/board/cells/field.hpp"
#include "game/board/figures/figure_pool.hpp"
#include "game/board/take_figures.hpp"
#include "game/board/tutorial/tutorial_controller.hpp"
#include "game/sound/play_sound.hpp"
#include "game/ui/my_vibration.hpp"

namespace Game::Scripts::GameControllers {

using Gameplay::Cells::CellView;
using Gameplay::Figures::FigureView;

namespace {
constexpr float kPressScale = 0.9f;
constexpr float kOfferedScale = 0.75f;
constexpr float kScaleSeconds = 0.25f;
// A refused figure wags side to side at its resting spot, each swing smaller, ending level.
constexpr float kShakeDegrees[] = {14, -11, 7, -3, 0};
constexpr float kShakeSwingSeconds = 0.06f;

void Shake(engine::Ref<FigureView> figure, std::size_t swing) {
    FigureView* f = figure.Get();
    if (!f || swing >= std::size(kShakeDegrees))
        return;
    engine::tween::LocalRotateZ(f->transform(), kShakeDegrees[swing], kShakeSwingSeconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([figure, swing] { Shake(figure, swing + 1); });
}
}  // namespace

void GameRaycast::Start() {
    _camera = engine::Camera::main(world());
}

void GameRaycast::NextLevel() {
    FigurePool->NextLevel();
}

void GameRaycast::GetNewFigure() {
    FigurePool->GetFigure(*Field);
}

void GameRaycast::ShowSpawnFigure() {
    _spawnFigure = FigurePool->ShowFigure(_spawnFigure, *Field);
    // A draw made here scans the field; its marks must not pass for this drag's.
    Field->ClearCells();
}

bool GameRaycast::LessonRuns() const {
    return TutorialController->LessonRuns();
}

bool GameRaycast::CastFrom(engine::Vec2 screenPoint, engine::LayerMask mask,
                           engine::RaycastHit& hit) const {
    const engine::Ray ray = _camera->ScreenPointToRay(screenPoint);
    return world().Use<engine::PhysicsSystem>().Raycast(ray, kRayLength, mask, hit);
}

void GameRaycast::Update() {
    if (!_isCanTakeFigure || !_camera || !Field)
        return;
    auto& input = world().Use<engine::InputSystem>();
    const auto& ui = world().Use<engine::UiSystem>();
    engine::RaycastHit hit;
    for (const engine::Touch& touch : input.touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                // A touch on a button belongs to the interface, not to the figure behind it.
                if (!ui.IsPointerOverUi(touch.fingerId) &&
                    CastFrom(touch.position, _figureMask, hit))
                    Press(hit);
                break;
            case engine::TouchPhase::Ended:
                if (CastFrom(touch.position, _cellsMask, hit)) {
                    Drop(hit);
                } else {
                    ReturnFigure();
                }
                Field->ClearCells();
                break;
            case engine::TouchPhase::Moved:
                if (!Move())
                    return;
                break;
            case engine::TouchPhase::Stationary:
            case engine::TouchPhase::Canceled:
                break;
        }
    }
}

void GameRaycast::Press(const engine::RaycastHit& hit) {
    _currentFigure = hit.collider->gameObject().GetComponent<FigureView>();
    if (!_currentFigure)
        return;
    // A figure picked up while it still shakes from a refusal lies level again.
    engine::tween::KillTweensOf(_currentFigure->gameObject());
    _currentFigure->transform().SetLocalRotation(engine::Quat::Identity());
    _currentFigure->SetOpacity(kHeldOpacity);
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    game::PlaySound(*this, game::sounds::kPickUp);
    engine::Ref<GameRaycast> self = *this;
    engine::tween::Scale(_currentFigure->transform(), kPressScale, kScaleSeconds)
        .OnComplete([self] {
            GameRaycast* input = self.Get();
            if (input && input->_currentFigure)
                engine::tween::Scale(input->_currentFigure->transform(), kOfferedScale,
                                     kScaleSeconds);
        });
    TakeFigures->TakeFigure();
    if (LessonRuns())
        TutorialController->StopFirstTapFinger();
}

void GameRaycast::Drop(const engine::RaycastHit& hit) {
    FigureView* figure = _currentFigure.Get();
    CellView* cell = hit.collider->gameObject().GetComponent<CellView>();
    if (!figure || !cell)
        return;
    engine::tween::KillTweensOf(figure->gameObject());
    figure->SetOpacity(1);
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    Field->DeactivateAllZone();
    _isActivateZoneParticle = false;

    // The finger may have jumped onto this cell between two frames, or its mark may come from
    // the supply's scan for another figure: test it now. The lesson's marks stay as they are,
    // but a figure is never placed where it does not fit; once the lesson's two drops are done,
    // every drop is tested like any later one.
    if (!cell->IsChecked() && !LessonRuns())
        Field->Check(*cell, *figure);
    if (!cell->IsAllowed() || !Field->Fits(*cell, *figure)) {
        game::PlaySound(*this, game::sounds::kRefused);
        ReturnFigure();
        Shake(*figure, 0);
        return;
    }
    Field->SetFigureOnField(*cell, *figure);
    game::PlaySound(*this, game::sounds::kDrop);
    Field->CheckingRowIsFull();
    _currentFigure.Reset();
    TakeFigures->DropFigure();
    _spawnFigure = FigurePool->GetFigure(*Field);
    _isCanTakeFigure = false;
    OnSetFigure.Raise(Field->IsRowFull());
    // Until the first level is won, every drop re-marks the cells the lesson keeps blocked.
    if (!TutorialController->TutorialComplete())
        TutorialController->TutorialCompleted();
}

void GameRaycast::ReturnFigure() {
    FigureView* figure = _currentFigure.Get();
    if (!figure)
        return;
    figure->transform().SetLocalPosition(figure->SpawnPosition());
    figure->SetOpacity(1);
    engine::tween::Scale(figure->transform(), kOfferedScale, kScaleSeconds);
    _currentFigure.Reset();
    TakeFigures->DropFigure();
    _isCanTakeFigure = true;
    if (LessonRuns())
        TutorialController->StartScaleFinger();
}

void GameRaycast::Hover(const engine::RaycastHit& hit) {
    CellView* cell = hit.collider->gameObject().GetComponent<CellView>();
    if (!cell)
        return;
    // The highlight is redrawn whenever the finger reaches another cell, so it always shows
    // the cells the figure would cover there and whether the drop would be taken.
    const bool sameCell = _isActivateZoneParticle && _currentCell.Get() == cell;
    _currentCell = cell;
    if (!cell->IsChecked() && !LessonRuns())
        Field->Check(*cell, *_currentFigure);
    if (sameCell)
        return;
    Field->DeactivateAllZone();
    Field->ActivateZone(*cell, *_currentFigure, !cell->IsAllowed());
    if (cell->IsAllowed())
        game::PlaySound(*this, game::sounds::kHover);
    _isActivateZoneParticle = true;
}

bool GameRaycast::Move() {
    if (!_currentFigure)
        return false;
    // The pointer, not necessarily the finger that moved, steers the figure.
    const engine::Vec2 pointer = world().Use<engine::InputSystem>().pointer().position;
    engine::RaycastHit hit;
    if (CastFrom(pointer, _cellsMask, hit)) {
        Hover(hit);
    } else if (_currentCell && _isActivateZoneParticle) {
        Field->DeactivateAllZone();
        _isActivateZoneParticle = false;
        _currentCell.Reset();
    }
    const engine::Ray ray = _camera->ScreenPointToRay(pointer);
    const engine::Plane plane =
        engine::Plane::FromNormalAndPoint(engine::Vec3::Up(), {0, TakeFigures->kDragHeight, 0});
    float enter = 0;
    if (!plane.Raycast(ray, enter))
        return false;
    TakeFigures->MovedFigure(*_currentFigure, ray.GetPoint(enter));
    return true;
}

}  // namespace Game::Scripts::GameControllers
