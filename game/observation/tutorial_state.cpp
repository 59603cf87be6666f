/*
 * Reports the lesson's current step and the cell it wants the figure dropped on. ReadTutorial
 * copies both from the controller, and TutorialState shortens the result: null without a
 * controller, the plain string "done" once finished, otherwise an object with the step and the
 * cell.
 */
#include "game/observation/game_sections.hpp"
#include "game/observation/player_view.hpp"

#include <string_view>
#include "game/board/tutorial/tutorial_controller.hpp"

namespace game::dev {
namespace {

using Game::Scripts::Gameplay::TutorialController;
using Step = TutorialController::Step;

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
    // Reached only by a value outside the listed steps, which then reads as finished.
    return "done";
}

}  // namespace

void ReadTutorial(ViewSources& game, TutorialSeen& out) {
    const TutorialController* tutorial = game.Tutorial();
    out.present = tutorial != nullptr;
    // A missing controller also gives the step "done", so only present tells it apart from a
    // finished lesson.
    out.step = StepName(tutorial ? tutorial->CurrentStep() : Step::Done);
    const auto target = tutorial ? tutorial->TargetCell() : std::nullopt;
    out.hasCell = target.has_value();
    out.cell = target.value_or(Game::Scripts::Gameplay::Vector2Int{});
}

nlohmann::json TutorialState(engine::World& world) {
    const TutorialSeen tutorial = ReadOnce(world, ReadTutorial);
    if (!tutorial.present)
        return nullptr;
    // The string_view makes this compare the text; two plain pointers would compare addresses.
    if (std::string_view(tutorial.step) == StepName(Step::Done))
        return StepName(Step::Done);
    nlohmann::json state;
    state["step"] = tutorial.step;
    // Indexing creates the key with a null value, so "cell" stays null when the step has no
    // target.
    nlohmann::json& cell = state["cell"];
    if (tutorial.hasCell) {
        cell["x"] = tutorial.cell.x;
        cell["y"] = tutorial.cell.y;
    }
    return state;
}

}  // namespace game::dev
