#pragma once
// Builds the board's scene objects from its content: the field, whose full rows fly to `towers`
// (one at the end of each column, built by the combat subsystem), the figure supply, the
// tutorial, and the screen canvas for their labels.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "game/gameplay/board_content.hpp"
#include "game/gameplay/cells/field.hpp"
#include "game/gameplay/figures/figure_pool.hpp"
#include "game/gameplay/tower/tower_view.hpp"
#include "game/gameplay/tutorial/tutorial_controller.hpp"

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
