#pragma once
// The first-play lesson. A finger taps the offered figure and, once the player holds it, slides
// to the one cell that takes it. Two guided drops: cell (2, 1), then (4, 1) five real seconds
// after the first. Afterwards the field opens, except cells (1, 0) and (1, 2), which count as
// occupied for the rest of the level. Winning the first level stores the key, after which the
// lesson never runs again.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection.hpp"
#include "engine/routines/waits.hpp"
#include "engine/ui/image.hpp"
#include "game/common/vector2_int.hpp"

namespace UI {
class GameWindow;
}

namespace Game::Scripts::Gameplay {
namespace Cells {
class Field;
}

class TutorialController : public engine::Behaviour {
  public:
    static constexpr const char* TUTORIALCOMPLITE = "TutorialComplite";
    static constexpr Vector2Int kFirstCell{2, 1};
    static constexpr Vector2Int kSecondCell{4, 1};
    static constexpr Vector2Int kBlockedCells[] = {{1, 0}, {1, 2}};
    static constexpr float kSecondStepDelay = 5;  // real seconds after the first drop

    // Where the lesson is, as the player sees it.
    enum class Step {
        Done,
        WaitingForPlay,
        FirstTap,
        FirstSlide,
        SecondDelay,
        SecondTap,
        SecondSlide,
        Open
    };

    struct Links {
        engine::Ref<engine::Image> tutorFingerImage;
        // The world point the finger image is drawn over; moving the finger moves this.
        engine::Ref<engine::Transform> fingerPoint;
        engine::Ref<UI::GameWindow> gameWindow;
        engine::Ref<engine::Transform> startFingerPosition, endFingerPosition;
        engine::Ref<engine::Transform> startFingerSecondPosition, endFingerSecondPosition;
        engine::Ref<Cells::Field> field;
    };
    void Link(const Links& links) { _links = links; }

    // Only the key's presence counts; its value is never read.
    bool TutorialComplete() const;
    // True until the lesson's two drops are done (and the key is absent): while it runs, the
    // drag handler leaves the cells' marks to the lesson and reports to it.
    bool LessonRuns() const { return !TutorialComplete() && _count < 2; }
    // The lesson's drops made so far (0, 1 or 2); a restart keeps them.
    int LessonDrops() const { return _count; }
    Step CurrentStep() const;
    // The one cell that takes the figure in the current step, if there is one.
    std::optional<Vector2Int> TargetCell() const;

    void CheckedStartTutorial();
    void StartTutorial();
    void StartScaleFinger();
    void StopFirstTapFinger();
    void MovedFinger();
    void TutorialCompleted();
    void CompletedTutorial();

  private:
    engine::Routine FirstTapFinger();
    engine::Routine MovingFinger();
    engine::Routine DelayFinger();
    void StopRoutine();
    void KillFingerTweens();
    void ShowFinger(bool value);
    // Scale to 0.75, then back to 1; with `restartTapLoop` the tap routine starts again after.
    void Press(bool restartTapLoop);
    void StartTapRoutine();
    void StartSlideRoutine();
    void AllowOnly(Vector2Int cell);

    Links _links{};
    std::optional<engine::WaitForSeconds> _wait;
    std::optional<engine::WaitForSeconds> _waitSecond;
    engine::RoutineHandle _routine;
    engine::ScopedConnection _playLink;
    engine::Vec3 _movedPosition;
    engine::Vec3 _startPosition;
    int _count = 0;
    float _waitTime = 0.5f;
    float _waitTimeSecond = 1.0f;
    bool _playPressed = false;
    bool _sliding = false;
    bool _secondDelayOver = false;
};

}  // namespace Game::Scripts::Gameplay
