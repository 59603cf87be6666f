/*
 * Reports the tutorial's progress in three JSON shapes: null when no controller is found, the
 * plain string "done" once it has finished, and otherwise an object with the step's name and
 * target cell. A reader has to check the type before looking up a key.
 */
#include "game/dev/game_sections.hpp"
#include "game/gameplay/tutorial/tutorial_controller.hpp"

namespace game::dev {
namespace {

using Game::Scripts::Gameplay::TutorialController;
using Step = TutorialController::Step;

// The switch has no default, which lets a compiler warn when a Step is added without a name. The
// return after it catches a value outside the listed ones.
const char* StepName(Step step) {
    switch (step) {
        case Step::Done:
            return "done";
        case Step::WaitingForPlay:
            return "waiting_for_play";
        case Step::FirstTap:
            return "first_tap";
        case Step::FirstSlide:
            return "first_slide";
        case Step::SecondDelay:
            return "second_delay";
        case Step::SecondTap:
            return "second_tap";
        case Step::SecondSlide:
            return "second_slide";
        case Step::Open:
            return "open";
    }
    return "done";
}

}  // namespace

nlohmann::json TutorialState(engine::World& world) {
    const auto* tutorial = world.FindFirstObjectOfType<TutorialController>();
    if (!tutorial)
        return nullptr;
    const Step step = tutorial->CurrentStep();
    if (step == Step::Done)
        return "done";
    // Stays null when the step has no target, so the "cell" key is present either way. A first tap
    // aimed at x 2, y 3 gives {"step": "first_tap", "cell": {"x": 2, "y": 3}}.
    nlohmann::json cell = nullptr;
    if (auto target = tutorial->TargetCell())
        cell = {{"x", target->x}, {"y", target->y}};
    return {{"step", StepName(step)}, {"cell", std::move(cell)}};
}

}  // namespace game::dev
