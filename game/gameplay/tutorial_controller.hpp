#pragma once
// The first-play lesson as the board asks about it. The lesson itself (the finger, the two
// guided drops, the saved key) is not in the game yet: until it is, the tutorial counts as
// complete, so every drop runs the placement test and the supply draws at random.
#include "engine/core/behaviour.hpp"

namespace Game::Scripts::Gameplay {

class TutorialController : public engine::Behaviour {
  public:
    bool TutorialComplete() const { return true; }

    // The lesson's reactions to the drag; with no lesson there is nothing to move or advance.
    void StopFirstTapFinger() {}
    void StartScaleFinger() {}
    void TutorialCompleted() {}
};

}  // namespace Game::Scripts::Gameplay
