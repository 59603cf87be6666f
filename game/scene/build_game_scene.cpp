#include "game/board/board_builder.hpp"
#include "game/board/tutorial/tutorial_builder.hpp"
#include "game/combat/combat_builder.hpp"
#include "game/config/config_builder.hpp"
#include "game/dev/dev_builder.hpp"
#include "game/flow/flow_builder.hpp"
#include "game/flow/stage_builder.hpp"
#include "game/publishing/publishing_builder.hpp"
#include "game/scene/game_scenes.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/resources_view/resources_builder.hpp"
#include "game/ui/scene_ui.hpp"
#include "game/ui/scene_ui_builder.hpp"

namespace game {

// Each subsystem builds its own objects from its own section; this only orders the builders and
// hands each what it needs from those before it.
void BuildGameScene(engine::World& world, const GameContent& content) {
    BuildStage(world, content.stage, {.topBand = TopBandBottom(content.ui.gameWindow)});
    SceneUI& sceneUI = BuildSceneUI(world, content.ui, content.board.field.Towers().columns);
    CombatObjects combat =
        BuildCombat(world, content.combat, {.towers = content.board.field.Towers()});
    SceneData& sceneData = BuildConfig(world, content.config, std::move(combat.enemyTemplates));
    BoardObjects board = BuildBoard(world, content.board, combat.towers);
    BuildTutorial(world, content.tutorial,
                  {.controller = board.tutorialController,
                   .field = board.field,
                   .gameWindow = sceneUI.GameWindow(),
                   .board = content.board});
    BuildResourceView(world, content.resources, content.ui.colours);
    BuildPublishing(world, content.publishing, content.ui.colours);
    LinkVictoryWindow(sceneUI.VictoryWindow());
    // The fireworks burst in the progress bar's fill colour.
    BuildFlow(world, content.flow,
              {.sceneUI = sceneUI,
               .sceneData = sceneData,
               .fireworksColour = content.ui.colours.progressFill,
               .board = board,
               .enemyParent = combat.enemyParent});
    // Last: its level choosers list the catalogue of the level manager built above.
    BuildDevPanel(world, content.dev,
                  {.gameWindow = sceneUI.GameWindow(),
                   .colours = content.ui.colours,
                   .devPanel = content.publishing.settings.DevPanel});
}

}  // namespace game
