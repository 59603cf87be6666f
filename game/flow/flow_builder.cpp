/*
 * Creates the flow's scene objects in order of dependence: the level holder, the manager with its
 * controller on the same object, the fireworks, and last the main controller, which refers to the
 * earlier ones. The manager is handed the addresses of the catalogue and the scene data, not
 * copies, so both must stay in place while it uses them.
 */
#include "game/flow/flow_builder.hpp"

#include "engine/fx/particle_effect.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/main_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/ui/scene_ui.hpp"

namespace game {
namespace {

engine::ParticleEffect& BuildFireworks(engine::World& world, engine::Color colour) {
    engine::GameObject& go = world.CreateObject("Fireworks");
    go.transform().SetPosition({0, 3, 4});
    auto& fireworks = go.AddComponent<engine::ParticleEffect>();
    fireworks.duration = 2.0f;
    fireworks.particleCount = 40;
    fireworks.spread = 3.0f;
    fireworks.color = colour;
    // Switched off only after it is set up, so the burst stays hidden until something activates
    // the object.
    go.SetActive(false);
    return fireworks;
}

}  // namespace

void BuildFlow(engine::World& world, const FlowContent& content, const FlowInputs& inputs) {
    auto& holder = world.CreateObject("Levels").AddComponent<PrefabBasedLevelHolder>();
    // GameInitialization's constructor dereferences the enemy parent it gets from its holder, so
    // this link has to be in place before that runs.
    holder.Link({.enemyParent = inputs.enemyParent});

    engine::GameObject& managerObject = world.CreateObject("LevelManager");
    managerObject.AddComponent<PrefabBasedLevelManager>().Link({
        .levelParent = holder,
        .prefabsContainer = &content.catalogue,
        .sceneUI = inputs.sceneUI,
        .sceneData = &inputs.sceneData,
        .levelRandomizerAfterAllLevelsCompleted = content.levelRandomizerAfterAllLevelsCompleted,
        .towers = inputs.board.towers,
        .figurePool = inputs.board.figurePool,
        .field = inputs.board.field,
        .tutorialController = inputs.board.tutorialController,
    });
    // Told only which kind of manager to work with; no reference to the manager beside it is
    // passed.
    auto& controller = managerObject.AddComponent<LevelManagerController>();
    controller.Link({.baseType = LevelManagerBaseType::Prefabs});

    engine::ParticleEffect& fireworks = BuildFireworks(world, inputs.fireworksColour);

    world.CreateObject("MainController")
        .AddComponent<MainController>()
        .Link({
            .sceneUI = inputs.sceneUI,
            .levelManagerController = controller,
            .fireworksParticleSystem = fireworks,
        });
}

}  // namespace game
