#include "game/scene/game_scenes.hpp"

#include "engine/render/render_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flow/loader.hpp"
#include "game/sound/sound_builder.hpp"

namespace game {

void RegisterScenes(engine::World& world, const GameContent& content) {
    world.scenes().AddScene(
        {"Boot", [](engine::World& w) { w.CreateObject("Loader").AddComponent<Loader>(); }});
    world.scenes().AddScene({"Game", [&content](engine::World& w) { BuildGameScene(w, content); }});
}

void StartGame(engine::World& world, const GameContent& content) {
    // Pointer routing runs in the input phase, the render list at the end of each frame.
    world.Use<engine::UiSystem>();
    world.Use<engine::RenderSystem>();
    BuildSound(world, content.sound);
    RegisterScenes(world, content);
    world.scenes().LoadScene(kBootSceneIndex);
}

}  // namespace game
