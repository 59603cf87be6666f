#pragma once
// Counts the whole seconds of game time since the current level was reported started; the count
// stops, and is kept, when the level is reported finished. Subscribed only while enabled.
#include "engine/core/behaviour.hpp"
#include "engine/events/connection.hpp"
#include "engine/routines/routine.hpp"

namespace Nimbrel::Scripts {

class LevelLengthTimer : public engine::Behaviour {
  public:
    // The current world's count, in seconds.
    static float Value();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void LevelStarted();
    void LevelFinished();
    engine::Routine Count();

    engine::RoutineHandle _routine;
    engine::ScopedConnection _startLink, _finishLink;
};

}  // namespace Nimbrel::Scripts
