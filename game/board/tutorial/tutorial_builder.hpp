#pragma once
// The tutorial's part of the game scene: the finger (an image on its own canvas, drawn over a
// point of the world), the four places it taps and slides to, and the links of the lesson's
// controller, which the board made so that the supply could ask it.
#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "game/board/board_content.hpp"
#include "game/board/cells/field.hpp"
#include "game/board/tutorial/tutorial_content.hpp"
#include "game/board/tutorial/tutorial_controller.hpp"

namespace UI {
class GameWindow;
}

namespace game {

struct TutorialInputs {
    engine::Ref<Game::Scripts::Gameplay::TutorialController> controller;
    engine::Ref<Game::Scripts::Gameplay::Cells::Field> field;
    engine::Ref<UI::GameWindow> gameWindow;
    const BoardContent& board;
};

void BuildTutorial(engine::World& world, const TutorialContent& content,
                   const TutorialInputs& inputs);

}  // namespace game
