/*
 * Runs the lesson as a small state machine over the drop count and three flags, from which
 * CurrentStep derives the step. CheckedStartTutorial arms it and pressing play starts a tapping
 * loop; StopFirstTapFinger swaps that for a sliding loop, and StartScaleFinger swaps back. Both
 * loops alternate tweens and coroutines: a finished tween starts a routine, and the routine starts
 * the next tween. They share one routine handle, so switching first stops the routine and kills
 * the finger's tweens. TutorialCompleted counts a guided drop, and CompletedTutorial stores the
 * key that keeps the lesson from starting again.
 */
#include "game/board/tutorial/tutorial_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/cells/field.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/my_button.hpp"

namespace Game::Scripts::Gameplay {
namespace {
constexpr float kPressScale = 0.75f;
constexpr float kPressHalfSeconds = 0.25f;
constexpr float kSlideSeconds = 0.5f;
}  // namespace

bool TutorialController::TutorialComplete() const {
    return engine::Prefs::HasKey(TUTORIALCOMPLITE);
}

TutorialController::Step TutorialController::CurrentStep() const {
    if (TutorialComplete())
        return Step::Done;
    if (_count == 0) {
        if (!_playPressed)
            return Step::WaitingForPlay;
        return _sliding ? Step::FirstSlide : Step::FirstTap;
    }
    if (_count == 1) {
        if (!_secondDelayOver)
            return Step::SecondDelay;
        return _sliding ? Step::SecondSlide : Step::SecondTap;
    }
    // Two drops are made but the key is not stored yet, so the field is open while
    // TutorialComplete is still false.
    return Step::Open;
}

std::optional<Vector2Int> TutorialController::TargetCell() const {
    if (!LessonRuns())
        return std::nullopt;
    return _count == 0 ? kFirstCell : kSecondCell;
}

// With the key present it leaves the waits empty and the play button unconnected, so neither
// finger loop may be started then: both routines dereference the waits.
void TutorialController::CheckedStartTutorial() {
    if (TutorialComplete())
        return;
    _wait.emplace(_waitTime);
    _waitSecond.emplace(_waitTimeSecond);
    _playLink =
        _links.gameWindow->PlayButton().OnClick.Add<&TutorialController::StartTutorial>(this);
    _movedPosition = _links.endFingerPosition->position();
    _startPosition = _links.startFingerPosition->position();
    AllowOnly(kFirstCell);
}

void TutorialController::StartTutorial() {
    // One press is enough; left connected, a later press of play would throw a running slide back
    // to tapping.
    _playLink.Disconnect();
    _playPressed = true;
    ShowFinger(true);
    StartScaleFinger();
}

void TutorialController::StartScaleFinger() {
    StopRoutine();
    KillFingerTweens();
    _sliding = false;
    _links.fingerPoint->SetPosition(_startPosition);
    engine::Ref<TutorialController> self = *this;
    engine::tween::Scale(_links.tutorFingerImage->transform(), 1, kPressHalfSeconds)
        .OnComplete([self] {
            if (TutorialController* t = self.Get())
                t->StartTapRoutine();
        });
}

void TutorialController::StopFirstTapFinger() {
    StopRoutine();
    KillFingerTweens();
    MovedFinger();
}

// One slide cycle lasts about 2 seconds: 0.5 moving, 0.5 resting, then 1 second in which the press
// plays before the finger jumps back to the start.
void TutorialController::MovedFinger() {
    StopRoutine();
    KillFingerTweens();
    _sliding = true;
    engine::Ref<TutorialController> self = *this;
    engine::tween::Move(*_links.fingerPoint, _movedPosition, kSlideSeconds).OnComplete([self] {
        if (TutorialController* t = self.Get())
            t->StartSlideRoutine();
    });
}

void TutorialController::TutorialCompleted() {
    StopRoutine();
    ++_count;
    if (_count == 1) {
        ShowFinger(false);
        _movedPosition = _links.endFingerSecondPosition->position();
        _startPosition = _links.startFingerSecondPosition->position();
        _links.fingerPoint->SetPosition(_startPosition);
        AllowOnly(kSecondCell);
        // Real time, and not owned: deactivating the controller does not cancel it.
        world().routines().Start(DelayFinger(), Id(), true);
        return;
    }
    KillFingerTweens();
    engine::Ref<engine::Image> finger = _links.tutorFingerImage;
    engine::tween::Scale(finger->transform(), 0, kPressHalfSeconds).OnComplete([finger] {
        if (engine::Image* f = finger.Get())
            f->gameObject().SetActive(false);
    });
    // The whole field is opened first and the two blocked cells are closed after; the other order
    // would open them again.
    Cells::Field& field = *_links.field;
    for (const auto& column : field.Cells())
        for (const auto& cell : column)
            cell->SetIsAllowed(true);
    for (Vector2Int blocked : kBlockedCells) {
        if (Cells::CellView* cell = field.CellAt(blocked)) {
            cell->SetIsAllowed(false);
            cell->SetIsBusy(true);
        }
    }
}

void TutorialController::CompletedTutorial() {
    // The key goes in before the field is regenerated, so TutorialComplete already answers true
    // during that call.
    engine::Prefs::SetString(TUTORIALCOMPLITE, TUTORIALCOMPLITE);
    _links.field->RegenerateField();
}

engine::Routine TutorialController::FirstTapFinger() {
    co_await *_wait;
    // This routine ends here; the press starts the next one.
    _routine = {};
    KillFingerTweens();
    Press(true);
}

engine::Routine TutorialController::MovingFinger() {
    co_await *_wait;
    Press(false);
    co_await *_waitSecond;
    _links.fingerPoint->SetPosition(_startPosition);
    // This routine ends here; the slide starts the next one.
    _routine = {};
    // MovedFinger stops whatever _routine holds, so with the handle still set this coroutine would
    // stop itself.
    MovedFinger();
}

engine::Routine TutorialController::DelayFinger() {
    co_await engine::WaitForSecondsRealtime(kSecondStepDelay);
    // A second drop made before the delay is over has ended the lesson: the finger stays away.
    if (_count != 1)
        co_return;
    _secondDelayOver = true;
    ShowFinger(true);
    StartScaleFinger();
}

void TutorialController::Press(bool restartTapLoop) {
    engine::Ref<TutorialController> self = *this;
    engine::tween::Scale(_links.tutorFingerImage->transform(), kPressScale, kPressHalfSeconds)
        .OnComplete([self, restartTapLoop] {
            TutorialController* t = self.Get();
            if (!t)
                return;
            auto back =
                engine::tween::Scale(t->_links.tutorFingerImage->transform(), 1, kPressHalfSeconds);
            if (restartTapLoop)
                back.OnComplete([self] {
                    if (TutorialController* again = self.Get())
                        again->StartTapRoutine();
                });
        });
}

void TutorialController::StartTapRoutine() {
    // Keeps a second routine from overwriting the handle of one still running, which StopRoutine
    // could then no longer reach.
    if (!IsRunning(_routine))
        _routine = StartCoroutine(FirstTapFinger());
}

void TutorialController::StartSlideRoutine() {
    if (!IsRunning(_routine))
        _routine = StartCoroutine(MovingFinger());
}

void TutorialController::StopRoutine() {
    StopCoroutine(_routine);
    _routine = {};
}

// The scale tween runs on the image and the move tween on the world point, so both targets have to
// be cleared.
void TutorialController::KillFingerTweens() {
    engine::tween::KillTweensOf(_links.tutorFingerImage->transform());
    engine::tween::KillTweensOf(*_links.fingerPoint);
}

void TutorialController::ShowFinger(bool value) {
    _links.tutorFingerImage->gameObject().SetActive(value);
}

// Writes every cell, so moving to the second target also closes the first: (2, 1) becomes false as
// (4, 1) becomes true.
void TutorialController::AllowOnly(Vector2Int allowed) {
    for (const auto& column : _links.field->Cells())
        for (const auto& cell : column)
            cell->SetIsAllowed(cell->Coordinate() == allowed);
}

}  // namespace Game::Scripts::Gameplay
