#pragma once
// Builds the board's scene objects from its content: the field, whose full rows fly to `towers`
// (one at the end of each column, built by the combat subsystem), the figure supply, the
// tutorial, and the screen canvas for their labels.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "game/board/board_content.hpp"
#include "game/board/cells/field.hpp"
#include "game/board/figures/figure_pool.hpp"
#include "game/board/tutorial/tutorial_controller.hpp"
#include "game/combat/tower/tower_view.hpp"

namespace game {

struct BoardObjects {
    engine::Ref<Game::Scripts::Gameplay::Cells::Field> field;
    engine::Ref<Game::Scripts::Gameplay::Figures::FigurePool> figurePool;
    engine::Ref<Game::Scripts::Gameplay::TutorialController> tutorialController;
    std::vector<engine::Ref<Game::Scripts::Gameplay::TowerView>> towers;
};

BoardObjects BuildBoard(engine::World& world, const BoardContent& board,
                        std::vector<engine::Ref<Game::Scripts::Gameplay::TowerView>> towers);

}  // namespace game
